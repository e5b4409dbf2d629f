#pragma once

namespace ostrivo {

// Makes the shop's layout components known to the layout loader (once per process is enough;
// again does nothing). The shop opens in the level scene, so this runs before any scene.
void RegisterShopLayoutComponents();

}  // namespace ostrivo
