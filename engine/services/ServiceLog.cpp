/*
 * Records service calls and answers as JSON lines, in memory and, when a folder was given, in a
 * file. Call and Answer both go through Write, which stamps the time, hides secret values and then
 * stores the line under the mutex. Both copies come from the redacted line, so Lines shows no more
 * than the file does.
 */
#include "engine/services/ServiceLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {

// The unsigned char parameter matters: tolower is undefined for negative values, which plain char
// can yield for non-ASCII bytes.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// write may take only part of the text: if 60 of 100 bytes go out, the loop goes on at byte 60
// with 40 left. After false, a part may already be in the file.
bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

ServiceLog::ServiceLog(std::filesystem::path dir) {
    if (!dir.empty()) m_file = dir / FileName;
}

bool ServiceLog::IsSecretName(std::string_view name) {
    // Fragments match anywhere and in any case, so "apiKey" is hidden, and so is "monkey". They
    // must be lower case, as the name is lowered first.
    static constexpr std::array fragments{"key", "token", "secret", "password", "appid", "app_id", "credential"};
    const std::string lower = Lower(name);
    for (const char* fragment : fragments) {
        if (lower.find(fragment) != std::string::npos) return true;
    }
    return false;
}

nlohmann::ordered_json ServiceLog::Redacted(const nlohmann::ordered_json& data) {
    if (data.is_object()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (IsSecretName(it.key())) {
                // The whole value is replaced, nested objects included; only null and "" count as
                // empty.
                bool empty = it->is_null() || (it->is_string() && it->get_ref<const std::string&>().empty());
                out[it.key()] = empty ? "<empty>" : "<hidden>";
            } else {
                out[it.key()] = Redacted(*it);
            }
        }
        return out;
    }
    if (data.is_array()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& item : data) out.push_back(Redacted(item));
        return out;
    }
    return data;
}

void ServiceLog::Call(std::string_view service, std::string_view name, nlohmann::ordered_json data) {
    Write(service, "call", name, std::move(data));
}

void ServiceLog::Answer(std::string_view service, std::string_view name, nlohmann::ordered_json data) {
    Write(service, "answer", name, std::move(data));
}

void ServiceLog::Write(std::string_view service, const char* kind, std::string_view name, nlohmann::ordered_json data) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    Engine* engine = Engine::TryCurrent();
    line["t"] = engine ? engine->time().realtime : 0.0;
    line["service"] = std::string(service);
    line[kind] = std::string(name);
    if (!data.is_null()) line["data"] = Redacted(data);
    // Texts from callers may hold invalid UTF-8; replace rather than throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text.push_back('\n');

    // Holding the lock through the append keeps the file in the same order as the lines in memory.
    std::lock_guard lock(m_mutex);
    m_lines.push_back(std::move(line));
    if (m_lines.size() > kKeptLines) m_lines.pop_front();
    if (m_file.empty()) return;
    // The file is opened for each line, so one removed in between is created again, readable by
    // its owner only. O_NOFOLLOW makes the open fail if the file is a symbolic link.
    int fd = ::open(m_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0 && WriteAll(fd, text);
    // Saved before close, which may overwrite errno.
    int savedErrno = errno;
    if (fd >= 0) ::close(fd);
    // Reported once per log object, so a full disk does not bring an error with every line.
    if (!ok && !m_reportedWriteFailure) {
        m_reportedWriteFailure = true;
        Log::Error("services log: cannot append to " + m_file.string() + ": " + std::strerror(savedErrno));
    }
}

std::vector<nlohmann::ordered_json> ServiceLog::Lines() const {
    std::lock_guard lock(m_mutex);
    return {m_lines.begin(), m_lines.end()};
}

}  // namespace engine
