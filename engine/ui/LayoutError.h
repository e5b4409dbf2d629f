#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A layout file (or the code reading it) found something wrong; the message names the layout,
// the node and what is wrong.
class LayoutError : public std::runtime_error {
public:
    explicit LayoutError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
