#pragma once
#include <string>

#include "engine/runtime/Component.h"

namespace ostrivo {

// A text that pops in, rises and fades away (on a node with a Text and a CanvasGroup).
class ItemShowUp : public engine::Component {
public:
    float fadeDuration = 0.8f;
    float scaleDuration = 0.1f;
    float endScale = 1.5f;
    float height = 300;
    float moveUpDuration = 1.2f;

    void DoShowPopup(const std::string& text);
};

}  // namespace ostrivo
