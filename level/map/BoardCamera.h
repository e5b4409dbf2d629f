#pragma once

namespace engine {
class Camera;
}

namespace ostrivo {

// The level camera over the board: the orthographic size the in-level screen settles on for the
// map's width, and a view centre that puts the board's frame in the middle of the band between
// the screen's top panels and the match bar.
class BoardCamera {
public:
    // 54 for a map 3 tiles wide, 46 for 4, 44 for 5, 37 for any other width.
    static float OrthographicSizeForWidth(int widthTiles);
    // The smallest size at which a board this tall (world units) fits the band between the
    // screen's top panels and the bar; a taller board than its width's size allows zooms out to it.
    static float SizeToFit(float boardHeight);
    // The view centre's z that puts a board spanning [bottomZ, topZ] in the world in the middle
    // of that band.
    static float ViewCentreZ(float topZ, float bottomZ, float orthographicSize);
    // Sets the size for the width and centres the view on the board inside its frame.
    static void Frame(engine::Camera& camera, int widthTiles, float topZ, float bottomZ);
};

}  // namespace ostrivo
