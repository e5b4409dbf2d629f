#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The game's data files by path under resources/: found through $OSTRIVO_RESOURCES, else beside
// the program (or a few folders up, for build trees). Paths are relative and never leave the
// folder.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // Text of "path" as given, or with the first known extension that exists (.json, .txt, .tmx,
    // .xml) when it has none. Empty when missing or when the path is not a plain relative path.
    static std::optional<std::string> LoadText(const std::string& path);
    static bool Exists(const std::string& path);
    static std::optional<std::filesystem::path> Resolve(const std::string& path);
    // File names (with their extensions) directly inside a resource folder, sorted.
    static std::vector<std::string> List(const std::string& folder);

    static bool IsSafeRelativePath(const std::string& path);
};

}  // namespace engine
