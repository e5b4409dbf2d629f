/*
 * Checks a link, then either hands it to xdg-open or keeps it in a list, depending on a
 * process-wide switch that starts off. The list sits behind a mutex and the switch is atomic, so
 * calls may come from several threads.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/runtime/Log.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMaxLength = 8192;

std::mutex g_mutex;
std::vector<std::string> g_recorded;
std::atomic<bool> g_launching{false};

// The prefix has to be given in lower case, since only the link's characters are folded.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// A refused link is outside input: shown short and with its control characters escaped.
std::string ForLog(std::string_view url) {
    std::string out;
    // The limit counts input bytes; an escaped one takes four characters, so the result can be
    // longer than 80.
    for (std::size_t i = 0; i < url.size() && i < 80; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            static const char* const kHex = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    if (url.size() > 80) out += "...";
    return out;
}

// True means the process was started, not that the link opened: its exit status is dropped.
bool Launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // The argument array needs writable strings, hence the copies. The link travels as one
    // argument, not as part of a shell command line, so an & in it needs no quoting.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns its error code, so the message is built from rc and not from errno.
    if (rc != 0) {
        Log::Warning(std::string("url opener: cannot run xdg-open: ") + std::strerror(rc));
        return false;
    }
    // Reaped aside, so the game never waits on the browser and leaves no zombie.
    std::thread([pid] {
        int status = 0;
        // A wait cut short by a signal is tried again; other failures end the loop.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    if (url.empty() || url.size() > kMaxLength) return false;
    for (const char ch : url) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7f) return false;  // controls, spaces and raw non-ASCII must be escaped
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "mailto:")) {
        // There is no host to check here, only that something follows the seven characters of the
        // scheme.
        return url.size() > 7;
    } else {
        return false;
    }
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty();
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("url opener: refused \"" + ForLog(url) + "\"");
        return false;
    }
    if (g_launching) return Launch(url);
    // While launching is off, an accepted link still reports success, though nothing is started.
    std::lock_guard lock(g_mutex);
    g_recorded.push_back(url);
    return true;
}

void UrlOpener::SetLaunching(bool launch) { g_launching = launch; }
bool UrlOpener::launching() { return g_launching; }

std::vector<std::string> UrlOpener::Recorded() {
    std::lock_guard lock(g_mutex);
    return g_recorded;
}

void UrlOpener::ClearRecorded() {
    std::lock_guard lock(g_mutex);
    g_recorded.clear();
}

}  // namespace engine
