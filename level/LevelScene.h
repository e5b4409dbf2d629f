#pragma once
#include <memory>
#include <string>

namespace ostrivo {

class LevelServices;

// Builds the level scene: the board with its backdrop and camera, the scene's dialog layer, the
// in-level screen, the match bar at the screen's slot point, the time and step limits with their
// panel, and the level controller, each handed the one level context. The controller loads the
// player's level as it wakes, last of all. Without `services`, the game's managers serve the level.
void BuildLevelScene(std::shared_ptr<LevelServices> services = nullptr);

// Makes the level scene's layouts loadable: their components and pictures. Safe to call more
// than once; BuildLevelScene calls it first.
void RegisterLevelScreen();

// Plays the map with this text (named `name` in messages) in place of the level's own map; empty
// text puts the level's own maps back. For the headless runner's --map.
void SetLevelMapOverride(std::string name, std::string tmxText);

}  // namespace ostrivo
