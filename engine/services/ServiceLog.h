#pragma once
#include <filesystem>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// What the stand-ins of the outside services were asked and what they answered, one JSON object
// a line in "<data dir>/services.jsonl":
//   {"t":1.25,"service":"consent","call":"RequestConsentInfoUpdate","data":{...}}
//   {"t":1.55,"service":"consent","answer":"RequestConsentInfoUpdate","data":{...}}
// "t" is the engine's realtimeSinceStartup. Values under a secret-looking name (keys, tokens,
// passwords, app ids) are written as "<hidden>" (or "<empty>"), never in the clear.
// Without a folder the lines are kept in memory only. Lines are stamped with the current engine's
// time, so write them on the main thread; reading them is safe from anywhere.
class ServiceLog {
public:
    static constexpr const char* FileName = "services.jsonl";
    static constexpr std::size_t kKeptLines = 20000;

    ServiceLog() = default;
    // Appends to "<dir>/services.jsonl"; an empty path keeps the lines in memory only.
    explicit ServiceLog(std::filesystem::path dir);

    void Call(std::string_view service, std::string_view name, nlohmann::ordered_json data = {});
    void Answer(std::string_view service, std::string_view name, nlohmann::ordered_json data = {});

    // The lines written by this log, as written, the latest kKeptLines of them.
    std::vector<nlohmann::ordered_json> Lines() const;
    std::filesystem::path File() const { return m_file; }

    // True for a field name whose value must never be written.
    static bool IsSecretName(std::string_view name);
    // A copy with every secret value hidden, at any depth.
    static nlohmann::ordered_json Redacted(const nlohmann::ordered_json& data);

private:
    void Write(std::string_view service, const char* kind, std::string_view name, nlohmann::ordered_json data);

    std::filesystem::path m_file;
    mutable std::mutex m_mutex;
    std::deque<nlohmann::ordered_json> m_lines;
    bool m_reportedWriteFailure = false;
};

}  // namespace engine
