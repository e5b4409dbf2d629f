#pragma once

namespace ostrivo {

// The loading scene's tip pictures: one per tip of the tips file ("tip_tap", "tip_dino_jeep", ...). Registered by name so a designer's file can
// replace any of them. Safe to call more than once.
void RegisterLoadingTipPictures();

}  // namespace ostrivo
