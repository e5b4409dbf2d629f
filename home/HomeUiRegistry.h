#pragma once

namespace ostrivo {

// The home screen's pictures, drawn from a few shapes each; registered once.
void RegisterHomeSprites();

}  // namespace ostrivo
