#pragma once
#include <string>

#include "engine/runtime/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// An engine with a phone-sized screen that is put back after the test, and a pointer to drive.
class UiTest : public EngineTest {
protected:
    ~UiTest() override { engine::Screen::SetSize(1080, 1920); }
    // Objects go before the fixture's own fields, which their listeners may write to.
    void TearDown() override { m_engine.Shutdown(); }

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
    static engine::Image* ImageBox(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                                   engine::Color color = {1, 1, 1, 1}) {
        auto* image = Box(name, parent, pos, size)->gameObject()->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }
    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        go->AddComponent<engine::CanvasScaler>();
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // Screen points (origin bottom left); the canvas centre on the default screen is (540, 960).
    void Pointer(engine::InputEvent::Kind kind, glm::vec2 p) {
        engine::InputEvent e;
        e.kind = kind;
        e.position = p;
        m_engine.input().Feed(e);
    }
    void Down(glm::vec2 p) {
        Pointer(engine::InputEvent::Kind::PointerDown, p);
        Frames(1);
    }
    void MoveTo(glm::vec2 p) {
        Pointer(engine::InputEvent::Kind::PointerMove, p);
        Frames(1);
    }
    void Up(glm::vec2 p) {
        Pointer(engine::InputEvent::Kind::PointerUp, p);
        Frames(1);
    }
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }
    // Pressed at `from`, moved in equal steps over `steps` frames, released at `to`.
    void Drag(glm::vec2 from, glm::vec2 to, int steps, bool release = true) {
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        if (release) Up(to);
    }
    void Type(const std::string& text) {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::Text;
        e.text = text;
        m_engine.input().Feed(e);
        Frames(1);
    }
    void Key(engine::KeyCode key) {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::KeyDown;
        e.key = key;
        m_engine.input().Feed(e);
        Frames(1);
        e.kind = engine::InputEvent::Kind::KeyUp;
        m_engine.input().Feed(e);
        Frames(1);
    }
};

}  // namespace testing_support
