#pragma once

namespace ostrivo {

// The home screen's pictures that are not files of resources/Sprites; registered once.
void RegisterHomeSprites();

}  // namespace ostrivo
