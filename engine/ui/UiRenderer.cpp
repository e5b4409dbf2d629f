/*
 * Keeps a list of canvases and, once per UI draw pass, lays them out and paints them in order.
 * Draw updates the layouts first, so painting uses current rects. The layout epoch lets other code
 * notice that something changed without comparing rects.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiRenderer::UiRenderer() {
    // The callback captures this, so the destructor must remove the pass by its id.
    m_passId = DrawPasses::Add(DrawPasses::kUi, [this](Painter& painter) { Draw(painter); });
    LayoutLoader::ReadAhead();  // dialogs opened later are not parsed inside a frame
}

UiRenderer::~UiRenderer() { DrawPasses::Remove(m_passId); }

void UiRenderer::AddCanvas(Canvas* canvas) {
    for (const auto& c : m_canvases) {
        if (c.get() == canvas) return;
    }
    m_canvases.emplace_back(canvas);
}

void UiRenderer::RemoveCanvas(Canvas* canvas) {
    std::erase_if(m_canvases, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

std::vector<Canvas*> UiRenderer::CanvasesInDrawOrder() {
    // Dead references go first; the loop below uses each pointer unchecked.
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    for (const auto& ref : m_canvases) {
        Canvas* c = ref.get();
        if (c->isActiveAndEnabled() && c->isRootCanvas() && c->rectTransform()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->enableSequence() < b->enableSequence();
    });
    return out;
}

void UiRenderer::UpdateLayouts() {
    std::vector<Canvas*> canvases = CanvasesInDrawOrder();
    // Compares pointers and their order with the previous update. The stored pointers are not
    // dereferenced, so an entry may outlive its canvas.
    bool changed = canvases != m_laidOut;
    for (Canvas* c : canvases) {
        c->UpdateCanvasRect();
        if (c->rectTransform()->subtreeChanged()) changed = true;
        c->rectTransform()->UpdateLayoutTree();
    }
    if (changed) ++m_layoutEpoch;
    m_laidOut = std::move(canvases);
}

void UiRenderer::Draw(Painter& painter) {
    UpdateLayouts();
    for (Canvas* c : CanvasesInDrawOrder()) CanvasWalk::Paint(*c, painter);
}

}  // namespace engine
