#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The header lines of an answer, fed one at a time as they arrive. A status line ("HTTP/...")
// starts a new answer (after "100 Continue", for one), a line beginning with a blank continues the
// last header, a line without a name is dropped. What is kept is capped: a peer that sends
// headers without end stops the transfer instead of filling memory.
class HttpHeaderLines {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    static constexpr std::size_t MaxBytes = 256 * 1024;

    // False once the kept headers would pass MaxBytes; nothing more is kept then.
    bool Feed(std::string_view line);
    bool TooLarge() const { return m_tooLarge; }
    const Headers& headers() const { return m_headers; }
    Headers Take() { return std::move(m_headers); }

private:
    Headers m_headers;
    std::size_t m_bytes = 0;
    bool m_tooLarge = false;
};

}  // namespace engine
