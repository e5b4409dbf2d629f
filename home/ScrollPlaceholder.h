#pragma once

#include "engine/runtime/Component.h"

namespace ostrivo {

// One page of the home screen's paged view; the view hands it out as the list's cell of its
// index (its place in the layout's page list).
class ScrollPlaceholder : public engine::Component {
public:
    int m_index = 0;
    bool IsShown() const;
};

}  // namespace ostrivo
