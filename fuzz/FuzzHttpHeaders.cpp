// The header lines of an HTTP answer as the client receives them, over any bytes: cut into lines
// as curl cuts them, fed one at a time, then read back by name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/net/HttpHeaderLines.h"
#include "engine/net/HttpResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::HttpHeaderLines lines;
    bool stopped = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        const bool kept = lines.Feed(text.substr(0, length));
        if (stopped && kept) std::abort();  // once stopped, stopped for good
        stopped = stopped || !kept;
        text.remove_prefix(length);
    }
    if (stopped != lines.TooLarge()) std::abort();
    std::size_t bytes = 0;
    for (const auto& [name, value] : lines.headers()) {
        if (name.empty() || name.find(':') != std::string_view::npos) std::abort();
        bytes += name.size() + value.size() + 1;
    }
    if (bytes > engine::HttpHeaderLines::MaxBytes) std::abort();
    engine::HttpResponse response;
    response.headers = lines.Take();
    if (!response.headers.empty()) {
        const std::string* first = response.Header(response.headers.front().first);
        if (!first || *first != response.headers.front().second) std::abort();
    }
    (void)response.Header("content-length");
    return 0;
}
