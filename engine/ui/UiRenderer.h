#pragma once
#include <cstdint>
#include <vector>

#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Object.h"

namespace engine {

class Canvas;
class Painter;

// Keeps the enabled canvases and draws them in the UI pass, bottom first. Made by the first
// canvas; its draw pass lives as long as it does.
class UiRenderer : public EngineModule {
public:
    UiRenderer();
    ~UiRenderer() override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled root canvases on active objects, bottom first (sorting order, then enable order).
    std::vector<Canvas*> CanvasesInDrawOrder();
    // Sizes every root canvas to the screen and lays out their rects.
    void UpdateLayouts();
    // Bumped by UpdateLayouts whenever a canvas came, went, moved in the order or had anything
    // below it change since the last time.
    std::uint64_t layoutEpoch() const { return m_layoutEpoch; }
    void Draw(Painter& painter);

private:
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Canvas*> m_laidOut;  // the canvases of the last UpdateLayouts, in order
    std::uint64_t m_layoutEpoch = 0;
    int m_passId = 0;
};

}  // namespace engine
