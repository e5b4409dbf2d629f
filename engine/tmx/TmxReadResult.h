#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/tmx/TmxMap.h"

namespace engine {

// Either a map or the reason there is none ("<file>: <what is wrong>").
class TmxReadResult {
public:
    static TmxReadResult Success(TmxMap map) {
        TmxReadResult result;
        result.m_map = std::move(map);
        return result;
    }
    static TmxReadResult Failure(std::string error) {
        TmxReadResult result;
        result.m_error = std::move(error);
        return result;
    }

    bool Ok() const { return m_map.has_value(); }
    explicit operator bool() const { return Ok(); }

    // Only when Ok().
    const TmxMap& Map() const { return *m_map; }
    TmxMap TakeMap() { return std::move(*m_map); }

    // Empty when Ok().
    const std::string& Error() const { return m_error; }

private:
    TmxReadResult() = default;

    std::optional<TmxMap> m_map;
    std::string m_error;
};

}  // namespace engine
