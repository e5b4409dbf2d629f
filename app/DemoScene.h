#pragma once

namespace ostrivo {

// A small board scene that shows the engine's layers at work: the camera, boats as hulls that
// turn and sail, physics contacts, a tween, text and a button. `ostrivo --demo` and the headless
// runner's `--demo` show it.
void BuildDemoScene();

}  // namespace ostrivo
