/*
 * Builds the textual parts of a request: method name, percent-encoded text and final URL. FullUrl
 * runs each query name and value through UrlEncode, so an '&' or '=' inside them cannot pass for a
 * separator.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

std::string_view HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Post: return "POST";
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Delete: return "DELETE";
        case HttpMethod::Patch: return "PATCH";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "GET";
}

std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would index kHex out of range.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            // '/' is 0x2F, so the digits are kHex[2] and kHex[15], giving "%2F".
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string HttpRequest::FullUrl() const {
    if (query.empty()) return url;
    const std::size_t hash = url.find('#');
    std::string base = url.substr(0, hash);
    const std::string fragment = hash == std::string::npos ? std::string() : url.substr(hash);

    const bool hasQuery = base.find('?') != std::string::npos;
    // "/a?x=1#top" with the pair q, "a b" becomes "/a?x=1&q=a%20b#top".
    if (hasQuery && base.back() != '?' && base.back() != '&') base += '&';
    if (!hasQuery) base += '?';
    bool first = true;
    for (const auto& [name, value] : query) {
        if (!first) base += '&';
        first = false;
        base += UrlEncode(name);
        base += '=';
        base += UrlEncode(value);
    }
    return base + fragment;
}

}  // namespace engine
