/*
 * Filters log lines by a switch and a minimum level, then sends them to an optional file and to a
 * sink or stderr. One process-wide LogState holds the settings behind its mutex. LogCapture
 * borrows the sink for its lifetime and puts the earlier sink and switch back at the end.
 */
#include "engine/runtime/Log.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    LogLevel minLevel = LogLevel::Info;
    Log::Sink sink;
    std::FILE* file = nullptr;
};

// Built on first use, so logging also works from the constructors of other globals.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    Sink sink;
    bool passes;
    {
        std::lock_guard lock(state.mutex);
        passes = state.enabled && level >= state.minLevel;
        // Copied under the lock but called after its release, so a sink may itself log without
        // deadlocking on the mutex.
        if (passes) sink = state.sink;
        if (passes && state.file) {
            std::time_t now = std::time(nullptr);
            std::tm utc{};
            ::gmtime_r(&now, &utc);
            char stamp[32];
            std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
            std::fprintf(state.file, "%s [%s] %.*s\n", stamp, LevelName(level), static_cast<int>(message.size()),
                         message.data());
            // Flushed after each line so that the last lines are not lost in the buffer if the
            // process crashes.
            std::fflush(state.file);
        }
    }
    if (passes && sink) {
        sink(level, message);
        if (level != LogLevel::Error) return;
    }
    // With a sink only errors get this far; without one every passing line does. An error is
    // printed even when logging is switched off, but then it skips the file and the sink.
    if (passes || level == LogLevel::Error) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
}

bool Log::SetFile(const std::filesystem::path& file) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
    if (file.empty()) return true;
    struct stat info{};
    // The size is checked only here, so an open file may outgrow the limit. A file of exactly
    // 1048576 bytes is kept; one byte more renames it, replacing an earlier ".1" file.
    if (::stat(file.c_str(), &info) == 0 && info.st_size > MaxFileSize) {
        ::rename(file.c_str(), (file.string() + ".1").c_str());
    }
    // O_NOFOLLOW makes the open fail when the file itself is a symbolic link. The mode applies
    // only to a newly created file, hence the fchmod below for an existing one.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    ::fchmod(fd, 0600);
    state.file = ::fdopen(fd, "a");
    // On success the stream owns fd and fclose releases both; on failure fd still has to be closed
    // here.
    if (!state.file) {
        ::close(fd);
        return false;
    }
    return true;
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minLevel = level;
}

LogLevel Log::MinLevel() {
    std::lock_guard lock(State().mutex);
    return State().minLevel;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture() : m_previousEnabled(Log::Enabled()) {
    Log::SetEnabled(true);
    // The sink holds this, so nested captures must end in reverse order.
    m_previous = Log::SetSink([this](LogLevel level, std::string_view text) {
        m_lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(m_previous));
    Log::SetEnabled(m_previousEnabled);
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds 1.
std::size_t LogCapture::Count(std::string_view fragment) const {
    std::size_t n = 0;
    for (const Line& line : m_lines) {
        if (line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine
