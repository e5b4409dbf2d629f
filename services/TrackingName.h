#pragma once

namespace ostrivo {

// One member of an analytics name table: the member's own name and the text it holds. The tables
// are headers only, so the core, which cannot link the services, names its events with them too.
struct TrackingName {
    const char* member;
    const char* text;
};

}  // namespace ostrivo
