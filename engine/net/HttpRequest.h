#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete, Patch };

// What to send. A plain struct: fill in what differs from the defaults.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // http:// or https:// only
    // Appended to the URL, each name and value percent-encoded.
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);  // whole request
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(5);
    // An answer whose body grows past this is cut off and fails (ConnectionError): a broken or
    // hostile server cannot make the game hold any amount in memory.
    std::size_t maxBodyBytes = DefaultMaxBodyBytes;
    static constexpr std::size_t DefaultMaxBodyBytes = 16u << 20;

    // The URL with the query parameters appended (before any fragment).
    std::string FullUrl() const;
};

std::string_view HttpMethodName(HttpMethod method);

// Percent-encodes everything but RFC 3986's unreserved characters (so a space is "%20").
std::string UrlEncode(std::string_view text);

}  // namespace engine
