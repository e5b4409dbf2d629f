#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// How a request ended. Status codes of 400 and above are HttpError; anything the server
// answered below that is Success.
enum class HttpState {
    Success,
    HttpError,        // the server answered with an error status
    Aborted,          // cancelled, by the handle or by closing the client
    TimedOut,         // connect or total time-out
    ConnectionError,  // no answer: refused, unreachable, name not found, TLS failure, broken
    InvalidRequest,   // never sent: not an http(s) URL, or a malformed header
};

std::string_view HttpStateName(HttpState state);

struct HttpResponse {
    HttpState state = HttpState::ConnectionError;
    int status = 0;  // 0 when no answer came
    // Headers of the final answer, in the order received.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // decoded (gzip and the like)
    std::string error;  // why it failed, empty on success

    bool Ok() const { return state == HttpState::Success; }
    // First header of that name, compared case-insensitively; null when absent.
    const std::string* Header(std::string_view name) const;
};

}  // namespace engine
