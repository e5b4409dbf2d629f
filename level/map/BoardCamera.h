#pragma once

namespace engine {
class Camera;
}

namespace ostrivo {

// The level camera over the board: the orthographic size the in-level screen settles on for the
// map's width, and a view centre that keeps the board high on the portrait screen with room
// below it for the exit gate and the match bar.
class BoardCamera {
public:
    // 54 for a map 3 tiles wide, 46 for 4, 44 for 5, 37 for any other width.
    static float OrthographicSizeForWidth(int widthTiles);
    // The view centre's z for a board whose frame spans [bottomZ, topZ] in the world.
    static float ViewCentreZ(float topZ, float bottomZ, float orthographicSize);
    // Sets the size for the width and centres the view.
    static void Frame(engine::Camera& camera, int widthTiles, float topZ, float bottomZ);
};

}  // namespace ostrivo
