#pragma once
#include <string>
#include <string_view>

#include "engine/tmx/TmxReadResult.h"

namespace engine {

// Reads Tiled TMX maps (orthogonal only). Synchronous; never throws: every problem comes back as
// an error that names the file and what is wrong.
class TmxReader {
public:
    // `name` stands for the file in messages and becomes the map's SourceName.
    static TmxReadResult ReadString(std::string_view text, std::string_view name);
    static TmxReadResult ReadFile(const std::string& path);
};

}  // namespace engine
