#pragma once
#include <string>

#include "engine/net/HttpResponse.h"

namespace ostrivo {

// Why a server call failed. The texts never hold a key, a token or a device id.
struct NakamaError {
    engine::HttpState state = engine::HttpState::ConnectionError;
    int status = 0;  // HTTP status, 0 when the server never answered
    int code = 0;    // the server's error code, 0 when none came
    std::string message;

    bool IsUnauthorized() const { return status == 401; }
    // No answer at all: the server is down or unreachable.
    bool IsTransport() const {
        return state == engine::HttpState::ConnectionError || state == engine::HttpState::TimedOut;
    }
    // The error's full text: message, status and code.
    std::string Text() const {
        std::string text = message;
        if (status != 0) text += " (HTTP " + std::to_string(status) + (code != 0 ? ", code " + std::to_string(code) : "") + ")";
        return text;
    }
};

}  // namespace ostrivo
