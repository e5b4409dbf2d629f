#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// One remote-configuration value as the service keeps it: text, with where it came from. The
// typed reads follow the service's rules and give nothing for text of another form.
struct RemoteValue {
    enum class Source { Static, Default, Remote };  // Static: no value at all (empty text)

    std::string text;
    Source source = Source::Static;

    // "1", "true", "t", "yes", "y", "on" are true; "0", "false", "f", "no", "n", "off" and the
    // empty text false; letter case ignored.
    std::optional<bool> AsBool() const;
    // A whole decimal number in the culture-neutral form that fits 64 bits ("12.5" is not one).
    std::optional<std::int64_t> AsLong() const;
    // A culture-neutral decimal number (decimal point "."), never read through the C locale.
    std::optional<double> AsDouble() const;
};

}  // namespace engine
