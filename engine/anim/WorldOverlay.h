#pragma once
#include <functional>

namespace engine {

class Painter;
class Transform;

// The figures and particles drawn over the board (in DrawPasses::kWorldOverlay). They are flat,
// so the height (world y) of their objects decides which covers which: the higher one is drawn
// later, on top; equal heights keep the order they were added in.
class WorldOverlay {
public:
    using Draw = std::function<void(Painter&)>;
    // `owner` must outlive the entry: components remove theirs when disabled or destroyed.
    static int Add(const Transform* owner, Draw draw);
    static void Remove(int id);
};

}  // namespace engine
