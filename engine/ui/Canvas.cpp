/*
 * Sizes root canvases to the screen and registers canvases with the UiRenderer. OnEnable takes a
 * sequence number, joins the renderer, then sizes the rect and lays out the tree; OnDisable leaves
 * the renderer. Whether a canvas is a root is found by climbing the parents on each call, so the
 * answer follows ancestors being enabled or disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {
// Shared by all canvases and only ever raised, so a canvas that is enabled again moves behind the
// others in the sequence.
unsigned long g_enableSequence = 0;
}  // namespace

Canvas::~Canvas() = default;

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    const float s = scaler && scaler->enabled() ? scaler->GetScaleFactor() : m_scaleFactor;
    // Zero, negative and NaN factors fall back to 1, since UpdateCanvasRect divides by the result.
    return s > 0 ? s : 1.0f;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Climbs on past the first match, so the topmost enabled canvas wins.
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    return root;
}

void Canvas::UpdateCanvasRect() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    const float s = scaleFactor();
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // A 1080x1920 screen at scale 2 gives a 540x960 rect centred on (540, 960); the local scale of
    // 2 below makes it cover the screen again.
    rt->SetSizeDelta(screen / s);
    rt->SetAnchoredPosition(screen * 0.5f);
    if (rt->localScale() != glm::vec3(s, s, 1)) rt->SetLocalScale({s, s, 1});
    if (rt->localEulerAngles() != glm::vec3(0)) rt->SetLocalEulerAngles({0, 0, 0});
}

void Canvas::ForceUpdateCanvases() {
    if (auto* r = Engine::Current().FindModule<UiRenderer>()) r->UpdateLayouts();
}

void Canvas::Awake() {
    if (!rectTransform()) Log::Error("canvas '" + gameObject()->name() + "' needs a RectTransform");
    Engine::Current().Module<UiRenderer>();
    Engine::Current().Module<EventSystem>();
}

void Canvas::OnEnable() {
    m_enableSequence = ++g_enableSequence;
    Engine::Current().Module<UiRenderer>().AddCanvas(this);
    UpdateCanvasRect();
    if (RectTransform* rt = rectTransform()) rt->UpdateLayoutTree();
}

void Canvas::OnDisable() {
    if (auto* r = Engine::Current().FindModule<UiRenderer>()) r->RemoveCanvas(this);
}

}  // namespace engine
