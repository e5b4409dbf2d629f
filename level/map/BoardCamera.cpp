#include "level/map/BoardCamera.h"

#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"

namespace ostrivo {
namespace {

// The board sits this share of the view's height above the middle; the match bar fills the rest.
constexpr float kBoardLift = 0.08f;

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
    return (topZ + bottomZ) / 2 - kBoardLift * 2 * orthographicSize;
}

void BoardCamera::Frame(engine::Camera& camera, int widthTiles, float topZ, float bottomZ) {
    const float size = OrthographicSizeForWidth(widthTiles);
    camera.SetOrthographicSize(size);
    engine::Transform* t = camera.transform();
    const glm::vec3 p = t->position();
    t->SetPosition({0, p.y, ViewCentreZ(topZ, bottomZ, size)});
}

}  // namespace ostrivo
