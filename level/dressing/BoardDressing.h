#pragma once
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/events/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Templates;
}

namespace ostrivo {

class MapLoader;

// One shark of a map: its waypoints, board-local (the map object's frame).
struct SharkPath {
    std::vector<glm::vec3> Waypoints;
};

// Dresses each new board: the sharks of the map, read from the "sharks" key of the map's stored
// solution ("<map>.solution.json" beside the map), and the bobbing of the boats. The sharks live
// under the map object, so they go when the board is unloaded.
//
// "sharks": [ {"waypoints": [[x, y], [x, y], ...]}, ... ] with x and y in map pixels from the
// map's top-left corner, as Tiled shows object positions (48 pixels to a tile).
class BoardDressing : public engine::Component {
public:
    static constexpr const char* SharkTemplate = "Shark";
    static constexpr const char* SharkGroup = "Sharks";
    static constexpr const char* SharkTag = "Shark";
    static constexpr float TilePixels = 48.0f;

    engine::Ref<MapLoader> m_mapLoader;
    std::string m_sharkTemplate = SharkTemplate;

    // Where a map folder's files come from; by default the resource "<mapsPath>/<name>".
    using MapSource = std::function<std::optional<std::string>(const std::string& mapsPath, const std::string& name)>;
    void SetMapSource(MapSource source) { m_mapSource = std::move(source); }

    void OnEnable() override;
    void OnDisable() override;

    // "onnewgamestart": the board was just placed.
    void OnNewGameStart(const std::any& sender);
    void DressBoard();

    // The sharks of a stored solution's text; a missing key is no shark, a malformed entry is
    // logged (naming `source`) and left out.
    static std::vector<SharkPath> ReadSharks(const std::string& solutionText, int mapWidth, int mapHeight,
                                             float unitSize, const std::string& source);
    // "Level050.tmx" -> "Level050.solution.json".
    static std::string SolutionName(const std::string& mapName);
    // The shark and the wreck's explosion, when missing.
    static void RegisterTemplates(engine::Templates& templates);

private:
    BusListeners m_listeners{this};
    void PlaceSharks();
    void AddBobbing();
    std::optional<std::string> ReadMapFile(const std::string& name) const;

    MapSource m_mapSource;
};

}  // namespace ostrivo
