/*
 * Checks the resources folder and a given map file before the game starts and turns the first
 * problem found into one line of text; an empty optional means no problem was found. Both checks
 * go from the cheap question to the costly one, existence before content, so the line names the
 * most basic cause.
 */
#include "app/StartupChecks.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/runtime/Resources.h"
#include "engine/tmx/TmxReader.h"

namespace ostrivo {
namespace {

// Without any of these the start-up, the level or its screens cannot be built.
constexpr const char* kRequiredJson[] = {
    "BoatMaps/maps.json",         "Database/Achievement.json", "Database/AchievementProperty.json",
    "Database/RemoteConfigData.json", "Figures/boosters.json",  "UI/UI_SplashScreen.json",
    "UI/UI_LoadingScene.json",    "UI/UI_LoadingScreen.json",  "UI/UI_InGame.json",
};

std::string HowToSet() { return "set OSTRIVO_RESOURCES to the game's resources folder"; }

}  // namespace

std::optional<std::string> StartupChecks::Resources() {
    const std::filesystem::path& root = engine::Resources::Root();
    std::error_code error;
    // The error_code form does not throw; a path that is missing or cannot be examined just counts
    // as not a folder.
    if (!std::filesystem::is_directory(root, error)) {
        return "no game resources: " + root.string() + " is not a folder; " + HowToSet();
    }
    for (const char* path : kRequiredJson) {
        const std::optional<std::string> text = engine::Resources::LoadText(path);
        if (!text) return "the game resources in " + root.string() + " are incomplete: " + path + " is missing; " + HowToSet();
        // Tests the syntax only, without building the document, so a well-formed file with the
        // wrong fields passes.
        if (!nlohmann::json::accept(*text)) {
            return "the game resources in " + root.string() + " are damaged: " + path + " is not valid JSON; " + HowToSet();
        }
    }
    return std::nullopt;
}

std::optional<std::string> StartupChecks::MapFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) return "the map file " + file.string() + " does not exist";
    if (std::filesystem::is_directory(status)) return "the map file " + file.string() + " is a folder, not a file";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so a file of 0 bytes lands
    // in this branch together with unreadable ones. The size asked for below tells the two apart.
    if (!in || !(text << in.rdbuf())) {
        if (in && std::filesystem::file_size(file, error) == 0 && !error) return "the map file " + file.string() + " is empty";
        return "the map file " + file.string() + " cannot be read";
    }
    const std::string map = text.str();
    // A file holding only a line break streams well and gets past the branch above, so it is
    // caught here and called empty instead of being handed to the map reader.
    if (map.find_first_not_of(" \t\r\n") == std::string::npos) return "the map file " + file.string() + " is empty";
    const engine::TmxReadResult read = engine::TmxReader::ReadString(map, file.string());
    if (!read.Ok()) return "the map file " + file.string() + " is not a valid map: " + read.Error();
    return std::nullopt;
}

}  // namespace ostrivo
