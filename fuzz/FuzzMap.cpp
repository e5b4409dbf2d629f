// The level-map reader over any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/tmx/TmxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Views the input without copying it; the result is dropped, as only a crash or sanitizer
    // report counts.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::TmxReader::ReadString(text, "fuzz.tmx");
    return 0;
}
