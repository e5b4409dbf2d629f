#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one folder that holds everything the game keeps between runs.
class DataDir {
public:
    // Reads an environment variable; empty optional when it is unset. Tests inject their own.
    using EnvLookup = std::function<std::optional<std::string>(const char*)>;

    // `--data-dir` value if given (non-empty), else $OSTRIVO_DATA_DIR, else $XDG_DATA_HOME/ostrivo,
    // else ~/.local/share/ostrivo. Empty environment values count as unset. Empty path when not
    // even a home folder is known.
    static std::filesystem::path Resolve(std::string_view commandLineValue, const EnvLookup& env = SystemEnv);

    // Creates the folder and any missing parents with mode 0700 (an existing folder keeps its
    // mode). False, with the reason logged, when it cannot be made or is not a folder.
    static bool Create(const std::filesystem::path& dir);

    // Resolve, then Create; empty optional on failure.
    static std::optional<std::filesystem::path> Prepare(std::string_view commandLineValue,
                                                        const EnvLookup& env = SystemEnv);

    static std::optional<std::string> SystemEnv(const char* name);
};

}  // namespace engine
