/*
 * Checks a loaded board from the outside, first as pixels and then through the level controller.
 * The picture test renders one frame of a headless engine to a PNG, projects board points through
 * the board camera into that image, and compares the colours there with the source pictures at
 * matching points. Expected piece colours are therefore sampled from the artwork, not written down
 * as literals. The controller test lets a MainGameController load the level itself, then takes one
 * boat out and reloads to see the counts follow.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/platform/HeadlessRenderer.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/platform/SpriteRenderer.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Sprite.h"
#include "level/MainGameController.h"
#include "level/boat/templates/BoardTemplates.h"
#include "level/map/ShipColorType.h"
#include "tests/engine/platform/PixelProbe.h"
#include "tests/level/map/BoardFixture.h"

namespace ostrivo::board_test {
namespace {

using testing_support::Near;
using testing_support::PixelAt;
using testing_support::Rgb;

// The colour of a picture at a point of it (u right, v down), from its own pixels.
Rgb PictureAt(const engine::Sprite& sprite, glm::vec2 uv) {
    // Rastered at the sprite's own size. The clamp below matters for u or v of 1: at a width of
    // 100 the product is 100, one past the end, and becomes 99.
    const auto bitmap = sprite.Raster(static_cast<int>(sprite.size().x), static_cast<int>(sprite.size().y));
    // An 8-bit channel can't hold -1, so a missing raster stands out in the failure message.
    if (!bitmap) return {-1, -1, -1};
    const int x = std::clamp(static_cast<int>(uv.x * bitmap->width), 0, bitmap->width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * bitmap->height), 0, bitmap->height - 1);
    // Rows are packed top to bottom with four bytes per pixel; the fourth is ignored. The cast
    // comes first so that the whole offset is computed in size_t.
    const std::uint8_t* p = &bitmap->rgba[(static_cast<std::size_t>(y) * bitmap->width + x) * 4];
    return {p[0], p[1], p[2]};
}

// PixelOf uses the current camera and screen height, so neither may change between taking the shot
// and sampling it.
class LevelBoardTest : public BoardTest {
protected:
    // Draws one frame and reads it back.
    SDL_Surface* Shot() {
        const std::string path = testing_support::TempFile("board.png");
        // When the variable is set, its value is the path written and read instead of the
        // temporary file, which leaves the picture there for inspection.
        if (const char* keep = std::getenv("OSTRIVO_KEEP_SHOT")) m_kept = keep;
        bool written = false;
        // The callback holds a reference to a local, so the frame run below has to complete the
        // request before this method returns.
        m_engine.Module<engine::HeadlessRenderer>().RequestScreenshot(m_kept.empty() ? path : m_kept,
                                                                      [&](bool ok) { written = ok; });
        Frames(1);
        EXPECT_TRUE(written);
        // The caller owns the surface and frees it. A failed load gives null, which the test has
        // to check before sampling.
        return IMG_Load((m_kept.empty() ? path : m_kept).c_str());
    }
    glm::ivec2 PixelOf(const glm::vec3& world) const {
        const glm::vec3 p = m_board.Camera->WorldToScreenPoint(world);
        // Screen points count y from the bottom, image rows from the top: at height 960, y 0 is
        // row 959.
        return {static_cast<int>(p.x), engine::Screen::height() - 1 - static_cast<int>(p.y)};
    }
    Rgb At(SDL_Surface* image, const glm::vec3& world) const {
        const glm::ivec2 p = PixelOf(world);
        return PixelAt(image, p.x, p.y);
    }
    std::string m_kept;
};

TEST_F(LevelBoardTest, TheBoardDrawsBoatsFencesIceAndPropsOverItsBackdrop) {
    engine::Screen::SetSize(540, 960);
    ASSERT_TRUE(Load("Everything.tmx")) << Loader().LastError();
    Frames(30);  // shadows and ice settle
    SDL_Surface* image = Shot();
    ASSERT_NE(image, nullptr) << IMG_GetError();

    // Each boat shows its own picture, the right way round: a point on the deck towards the bow,
    // clear of the deck furniture, has the picture's colour there.
    for (int order : {1, 2, 4, 5}) {
        BoatController* boat = Boat(order);
        auto* hull = dynamic_cast<engine::SpriteRenderer*>(boat->Parts().BoatRenderer);
        ASSERT_NE(hull, nullptr) << "boat " << order;
        // The expected colour comes from this same sprite, so a placeholder would match itself and
        // the comparison would prove nothing.
        ASSERT_FALSE(hull->sprite()->isPlaceholder()) << hull->sprite()->name();
        const float half = BoardTemplates::HalfLength(boat->BoatType);
        const float v = 0.25f;
        // Picture v runs from the +z end to the -z end, so v 0.25 gives z = half / 2. Across, u
        // 0.62 is 0.12 right of the middle, which is x 0.24 on a picture 2 units wide.
        const glm::vec3 stern = boat->transform()->TransformPoint({0.24f, 0, half - 2 * half * v});
        const Rgb want = PictureAt(*hull->sprite(), {0.62f, v});
        EXPECT_TRUE(Near(At(image, stern), want, 14))
            << "boat " << order << " (" << hull->sprite()->name() << "): " << At(image, stern) << ", picture " << want;
    }
    struct Piece {
        const char* group;
        const char* picture;
        glm::vec2 uv;
    };
    for (const Piece& p : {Piece{"Barriers", "post_wood", {0.5f, 0.5f}}, Piece{"Ice", "ice_post", {0.3f, 0.35f}},
                           Piece{"StaticProp1x0_5Log", "prop_StaticProp1x0_5Log", {0.5f, 0.5f}}}) {
        engine::GameObject* piece = Group(p.group)[0];
        const glm::vec2 size = piece->GetComponent<engine::SpriteRenderer>()->size();
        // Turns picture coordinates into offsets from the piece's centre: u grows with x, v
        // against z. For the ice post, {0.3, 0.35} is 0.2 of the width to -x and 0.15 of the
        // height to +z.
        const glm::vec3 at = piece->transform()->TransformPoint({(p.uv.x - 0.5f) * size.x, 0, (0.5f - p.uv.y) * size.y});
        const Rgb want = PictureAt(*engine::Sprite::Find(p.picture), p.uv);
        EXPECT_TRUE(Near(At(image, at), want, 14)) << p.group << ": " << At(image, at) << ", picture " << want;
    }
    // Open board water between the boats, the backdrop's shore beyond the channel on both sides.
    auto isWater = [](Rgb c) { return c.b > c.r + 60; };
    EXPECT_TRUE(isWater(At(image, Loader().transform()->TransformPoint({3.6f, 0, -1.2f}))));
    // The marker is already in world units, so this point isn't transformed. With the marker at
    // 22.5, the sample lies at 24.5, still inside the 25.875 that a camera size of 46 shows to
    // either side at 540 by 960.
    const float beyond = Loader().m_limitLeftTopPos->position().x + 2;
    EXPECT_FALSE(isWater(At(image, {beyond, 0, 0}))) << At(image, {beyond, 0, 0});
    EXPECT_FALSE(isWater(At(image, {-beyond, 0, 0}))) << At(image, {-beyond, 0, 0});
    SDL_FreeSurface(image);
}

TEST_F(LevelBoardTest, TheLevelControllerDrivesTheBoardAndHearsItsCount) {
    Loader().m_allMaps = {"Everything.tmx"};
    engine::GameObject* level = engine::GameObject::Create("MainGameController");
    // Kept inactive until controller and context know each other, because activation starts the
    // load at once.
    level->SetActive(false);
    auto* controller = level->AddComponent<MainGameController>();
    m_context->Controller = controller;
    controller->SetContext(m_context);
    level->SetActive(true);  // the first level loads at creation
    ASSERT_TRUE(Loader().LoadSucceeded()) << Loader().LastError();
    EXPECT_EQ(Loader().ListBoatStayOnMap().size(), 8u);
    // Eight boats are placed, but the pirate isn't counted.
    EXPECT_EQ(controller->LevelBoatCount(), 7);
    EXPECT_EQ(controller->TotalBoatInMap(), 7);

    // Boat 2 reaches the exit; a continue that puts nothing back rebuilds the board without it.
    controller->OnBoatOutParking(BoatType::Medium, 0, glm::vec3(0), 2);
    controller->LoadCurrentLevel(std::any(-1));
    EXPECT_TRUE(Loader().IsContinueLevel());
    EXPECT_EQ(Boat(2), nullptr);
    EXPECT_EQ(controller->LevelBoatCount(), 6);
    // Taking boat 2 out doesn't renumber the rest, so the pirate is still found under 6.
    EXPECT_FALSE(Loader().IsPirateBoat(2));
    EXPECT_TRUE(Loader().IsPirateBoat(6));
}

}  // namespace
}  // namespace ostrivo::board_test
