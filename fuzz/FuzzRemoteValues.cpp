// Remote-configuration values as the service hands them over (the typed reads of any text), and
// the services' scenario file that scripts them, over any bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/services/RemoteValue.h"
#include "engine/services/ServiceScenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::RemoteValue value{std::string(text), engine::RemoteValue::Source::Remote};
    (void)value.AsBool();
    (void)value.AsLong();
    if (const auto number = value.AsDouble(); number && std::isnan(*number) && text.find_first_of("nN") == std::string_view::npos) {
        std::abort();  // a NaN from text that never spelled one
    }
    std::string error;
    (void)engine::ServiceScenario::Parse(text, error);
    return 0;
}
