#pragma once

namespace ostrivo {

// One member of an analytics name table: the member's own name and the text it holds.
struct TrackingName {
    const char* member;
    const char* text;
};

}  // namespace ostrivo
