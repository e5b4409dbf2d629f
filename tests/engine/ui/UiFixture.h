#pragma once
#include <string>

#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// An engine with a phone-sized screen that is put back after the test.
class UiTest : public EngineTest {
protected:
    ~UiTest() override { engine::Screen::SetSize(1080, 1920); }

    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin,
                                       glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
        auto* rt = static_cast<engine::RectTransform*>(
            engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    // A centred rect of the given size at `pos` from the parent's centre.
    static engine::RectTransform* Box(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size) {
        return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    }
    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        go->AddComponent<engine::CanvasScaler>();
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }
};

}  // namespace testing_support
