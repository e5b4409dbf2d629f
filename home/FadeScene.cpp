/*
 * Stores two callbacks through Init and runs each on its own call, doing nothing for one that is
 * empty.
 */
#include "home/FadeScene.h"

namespace ostrivo {

void FadeScene::Init(std::function<void()> onChangeMap, std::function<void()> onFadeFinished) {
    m_onChangeMap = std::move(onChangeMap);
    m_onFadeFinished = std::move(onFadeFinished);
}

void FadeScene::OnChangeMap() {
    if (m_onChangeMap) m_onChangeMap();
}

void FadeScene::OnFadeFinished() {
    if (m_onFadeFinished) m_onFadeFinished();
}

}  // namespace ostrivo
