/*
 * Splits each header line into a trimmed name and value and counts the kept bytes against
 * MaxBytes. A status line drops what was gathered before it and restarts the count, but once the
 * cap has been passed every later line is refused, status lines included.
 */
#include "engine/net/HttpHeaderLines.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

bool HttpHeaderLines::Feed(std::string_view line) {
    if (m_tooLarge) return false;
    if (line.starts_with("HTTP/")) {
        m_headers.clear();
        m_bytes = 0;
        return true;
    }
    std::string_view name, value;
    const bool folded = (line.starts_with(' ') || line.starts_with('\t')) && !m_headers.empty();
    if (folded) {
        value = Trimmed(line);
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        name = Trimmed(line.substr(0, colon));
        value = Trimmed(line.substr(colon + 1));
        if (name.empty()) return true;
    } else {
        return true;  // the blank line that ends the headers, or noise
    }
    // m_bytes never exceeds MaxBytes, so the subtraction cannot wrap. The extra 1 pays for the
    // space that joins a folded line and makes even an empty one count. With 10 bytes left, a
    // 4-byte name and a 5-byte value just fit.
    if (name.size() + value.size() + 1 > MaxBytes - m_bytes) {
        m_tooLarge = true;
        return false;
    }
    m_bytes += name.size() + value.size() + 1;
    if (folded) {
        m_headers.back().second += ' ';
        m_headers.back().second += value;
    } else {
        m_headers.emplace_back(std::string(name), std::string(value));
    }
    return true;
}

}  // namespace engine
