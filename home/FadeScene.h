#pragma once
#include <functional>

#include "engine/runtime/Component.h"

namespace ostrivo {

// Runs two actions at the moments an animation marks: the map change and the end of the fade.
class FadeScene : public engine::Component {
public:
    void Init(std::function<void()> onChangeMap, std::function<void()> onFadeFinished);
    void OnChangeMap();
    void OnFadeFinished();

private:
    std::function<void()> m_onChangeMap;
    std::function<void()> m_onFadeFinished;
};

}  // namespace ostrivo
