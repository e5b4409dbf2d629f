#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The engine log. Release builds keep warnings and errors only; errors always reach stderr so a
// player's terminal shows what went wrong, and every line that passes can be kept in a file.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetEnabled(bool enabled);
    static bool Enabled();
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    // Lines that pass are appended to `file` too (created readable by the user only; a file over
    // MaxFileSize is first renamed to "<file>.1"). An empty path closes it. False when it cannot
    // be opened; the log goes on without it.
    static bool SetFile(const std::filesystem::path& file);
    static constexpr long MaxFileSize = 1 << 20;

    // A sink sees every line that passes the switch and the level (tests capture with it).
    // Returns the previous sink so a scope can restore it.
    static Sink SetSink(Sink sink);
};

// Captures log lines while alive; restores the previous sink when it goes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return m_lines; }
    bool Contains(std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    Log::Sink m_previous;
    bool m_previousEnabled;
};

}  // namespace engine
