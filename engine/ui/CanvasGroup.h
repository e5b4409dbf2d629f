#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Engine.h"

namespace engine {

// Fades and locks a whole subtree: alpha multiplies every widget below, `interactable` off makes
// the selectables below ignore the pointer, `blocksRaycasts` off lets the pointer pass through.
class CanvasGroup : public Component {
public:
    bool IsBehaviour() const override { return false; }

    float alpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a; }
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool on) {
        if (on != m_blocksRaycasts) Engine::NoteSceneChange();
        m_blocksRaycasts = on;
    }
    // Starts afresh here instead of combining with the groups above.
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) {
        if (on != m_ignoreParentGroups) Engine::NoteSceneChange();
        m_ignoreParentGroups = on;
    }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
