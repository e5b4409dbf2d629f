/*
 * Gives outcomes a printable name and finds headers by a linear search. Case folding covers ASCII
 * letters only, so matching does not depend on the locale.
 */
#include "engine/net/HttpResponse.h"

namespace engine {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string_view HttpStateName(HttpState state) {
    switch (state) {
        case HttpState::Success: return "success";
        case HttpState::HttpError: return "http error";
        case HttpState::Aborted: return "aborted";
        case HttpState::TimedOut: return "timed out";
        case HttpState::ConnectionError: return "connection error";
        case HttpState::InvalidRequest: return "invalid request";
    }
    // Only a value that is no enumerator gets here.
    return "?";
}

// The result points into this response's own headers, so it must not be used after the response is
// destroyed or its header list changes.
const std::string* HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameIgnoringCase(key, name)) return &value;
    }
    return nullptr;
}

}  // namespace engine
