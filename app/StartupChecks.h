#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace ostrivo {

// What both programs check before the game starts, each problem as one plain line.
class StartupChecks {
public:
    // The resources folder holds what the game cannot start without, and each of those files
    // reads as what it should be. The line names the folder looked in and how to choose another.
    static std::optional<std::string> Resources();
    // A map file given on the command line: there, a file, readable, not empty and a valid map.
    static std::optional<std::string> MapFile(const std::filesystem::path& file);
};

}  // namespace ostrivo
