#include "level/map/BoardCamera.h"

#include "core/config/OstrivoConfig.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"

namespace ostrivo {
namespace {

// The free band between the in-level screen's top panels (with the tip band under them) and the
// top of the match bar, in the screen's reference units: its canvas matches the height, so the
// band is the same share of the view at every window shape ("UI/UI_InGame").
constexpr float kCanvasHeight = 1920;
constexpr float kTopPanelsBottom = 460;  // from the top
constexpr float kBarTop = 500;           // from the bottom, with a little sea above the bar
constexpr float kFitMargin = 1.04f;      // a little sea above and below a board that is zoomed to fit
// The frame reaches past the board by these shares of a tile (times the board's scale): a tile's
// width above, and the gate's room below. The board, not its frame, is centred.
constexpr float kFrameAbove = 2.4f;
constexpr float kFrameBelow = 3.12f;

}  // namespace

float BoardCamera::OrthographicSizeForWidth(int widthTiles) {
    switch (widthTiles) {
        case 3: return 54;
        case 4: return 46;
        case 5: return 44;
        default: return 37;
    }
}

float BoardCamera::ViewCentreZ(float topZ, float bottomZ, float orthographicSize) {
    const float bandCentre = (kBarTop + kCanvasHeight - kTopPanelsBottom) / 2;
    const float unitsPerCanvas = 2 * orthographicSize / kCanvasHeight;
    return (topZ + bottomZ) / 2 - (bandCentre - kCanvasHeight / 2) * unitsPerCanvas;
}

float BoardCamera::SizeToFit(float boardHeight) {
    const float band = kCanvasHeight - kTopPanelsBottom - kBarTop;
    return kFitMargin * boardHeight * kCanvasHeight / (2 * band);
}

void BoardCamera::Frame(engine::Camera& camera, int widthTiles, float topZ, float bottomZ) {
    const float size = OrthographicSizeForWidth(widthTiles);
    camera.SetOrthographicSize(size);
    engine::Transform* t = camera.transform();
    const glm::vec3 p = t->position();
    const float scale = OstrivoConfig::MapScaleValue;
    t->SetPosition({0, p.y, ViewCentreZ(topZ - kFrameAbove * scale, bottomZ + kFrameBelow * scale, size)});
}

}  // namespace ostrivo
