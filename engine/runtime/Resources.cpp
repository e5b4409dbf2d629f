/*
 * Turns relative resource names into files under one root folder and reads them. The root is
 * searched for on first use and then kept in g_root under g_mutex, unless SetRoot has already
 * filled it. Names go through IsSafeRelativePath before they are joined to the root; Resolve then
 * finds the file, and Exists and LoadText both build on it.
 */
#include "engine/runtime/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unistd.h>

#include "engine/runtime/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::mutex g_mutex;
fs::path g_root;

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

fs::path FindRoot() {
    if (const char* env = std::getenv("OSTRIVO_RESOURCES"); env && *env) return fs::path(env);
    fs::path dir = ExecutableDir();
    // Tries the program's own folder and up to four above it. From /a/build/bin it tests
    // /a/build/bin/resources, /a/build/resources, /a/resources and /resources, then stops, as / is
    // its own parent.
    for (int up = 0; up < 5 && !dir.empty(); ++up) {
        std::error_code ec;
        if (fs::is_directory(dir / "resources", ec)) return dir / "resources";
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return fs::current_path() / "resources";
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    std::lock_guard lock(g_mutex);
    g_root = std::move(root);
}

const fs::path& Resources::Root() {
    std::lock_guard lock(g_mutex);
    if (g_root.empty()) g_root = FindRoot();
    return g_root;
}

bool Resources::IsSafeRelativePath(const std::string& path) {
    // A leading slash would make the join with the root drop the root altogether.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
    // Compares whole components, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : fs::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<fs::path> Resources::Resolve(const std::string& path) {
    if (!IsSafeRelativePath(path)) return std::nullopt;
    const fs::path base = Root() / path;
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) return base;
    // "maps/one" is tried with .json first, then .txt, .tmx and .xml; "maps/one.v2" already counts
    // as having an extension and gets no second try.
    if (!fs::path(path).has_extension()) {
        for (const char* ext : {".json", ".txt", ".tmx", ".xml"}) {
            fs::path candidate = base;
            candidate += ext;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(const std::string& path) { return Resolve(path).has_value(); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!IsSafeRelativePath(path)) {
        Log::Error("resource path refused: '" + path + "'");
        return std::nullopt;
    }
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> names;
    if (!folder.empty() && !IsSafeRelativePath(folder)) return names;
    std::error_code ec;
    // With ec passed, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(Root() / folder, ec)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
