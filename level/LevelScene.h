#pragma once

namespace ostrivo {

// Builds the level scene: the board with its backdrop and camera, the scene's dialog layer, the
// in-level screen, the match bar at the screen's slot point, the time and step limits with their
// panel, and the level controller, wired together. The controller loads the player's level as it
// wakes, last of all.
void BuildLevelScene();

}  // namespace ostrivo
