/*
 * Draws six avatars in code, avatar_0 to avatar_5, and registers those whose name no sprite holds
 * yet, so that they can be looked up by name like other sprites.
 */
#include "home/HomeUiRegistry.h"

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace ostrivo {

void RegisterHomeSprites() {
    using engine::SpriteShape;
    using Kind = SpriteShape::Kind;
    // The avatars drawn from shapes, a face on six backgrounds; a picture file of the same name
    // (resources/Sprites/Avatars/) takes over.
    const engine::Color ink{0.15f, 0.2f, 0.3f, 1};
    // Indexed by the loop below, so the number of colours and the loop's bound of 6 must change
    // together.
    const engine::Color backs[] = {{0.3f, 0.6f, 0.95f, 1}, {0.95f, 0.55f, 0.3f, 1}, {0.45f, 0.8f, 0.45f, 1},
                                   {0.8f, 0.45f, 0.85f, 1}, {0.95f, 0.8f, 0.3f, 1}, {0.4f, 0.8f, 0.8f, 1}};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "avatar_" + std::to_string(i);
        if (engine::Sprite::Exists(name)) continue;
        // Corners are fractions of the 160 by 160 picture: the face runs from 0.22 to 0.78, about
        // 35 to 125 across.
        engine::Sprite::Register(engine::Sprite::FromShapes(
            name, {160, 160},
            {SpriteShape::Box(Kind::Ellipse, {0, 0}, {1, 1}, backs[i]),
             SpriteShape::Box(Kind::Ellipse, {0.22f, 0.2f}, {0.78f, 0.8f}, {1, 0.87f, 0.7f, 1}),
             SpriteShape::Box(Kind::Ellipse, {0.34f, 0.5f}, {0.44f, 0.62f}, ink),
             SpriteShape::Box(Kind::Ellipse, {0.56f, 0.5f}, {0.66f, 0.62f}, ink),
             SpriteShape::Box(Kind::RoundedRect, {0.38f, 0.3f}, {0.62f, 0.38f}, ink, 4)}));
    }
}

}  // namespace ostrivo
