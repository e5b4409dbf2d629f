#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/HeadlessRenderer.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Screen.h"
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

Rgb ToRgb(const engine::Color& c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

class LevelBoardTest : public BoardTest {
protected:
    // Draws one frame and reads it back.
    SDL_Surface* Shot() {
        const std::string path = testing_support::TempFile("board.png");
        if (const char* keep = std::getenv("OSTRIVO_KEEP_SHOT")) m_kept = keep;
        bool written = false;
        m_engine.Module<engine::HeadlessRenderer>().RequestScreenshot(m_kept.empty() ? path : m_kept,
                                                                      [&](bool ok) { written = ok; });
        Frames(1);
        EXPECT_TRUE(written);
        return IMG_Load((m_kept.empty() ? path : m_kept).c_str());
    }
    glm::ivec2 PixelOf(const glm::vec3& world) const {
        const glm::vec3 p = m_board.Camera->WorldToScreenPoint(world);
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

    // Each boat shows its hull colour at its stern (the cabin covers the middle).
    for (int order : {1, 2, 4, 5}) {
        BoatController* boat = Boat(order);
        const glm::vec3 stern = boat->transform()->TransformPoint({0.6f, 0, -BoardTemplates::HalfLength(boat->BoatType) + 0.2f});
        const engine::Color hull = boat->Parts().BoatRenderer->shape().fill;
        EXPECT_TRUE(Near(At(image, stern), ToRgb(hull), 6)) << "boat " << order << ": " << At(image, stern);
    }
    EXPECT_TRUE(Near(At(image, Group("Barriers")[0]->transform()->position()), {0x8a, 0x5a, 0x2e}, 6));
    EXPECT_TRUE(Near(At(image, Group("Ice")[0]->transform()->position()), {0xe4, 0xf6, 0xff}, 6));
    EXPECT_TRUE(Near(At(image, Group("StaticProp1x0_5Log")[0]->transform()->position() + glm::vec3(1.5f, 0, 0)),
                     {0x7a, 0x4a, 0x22}, 6));
    // Open board water between the boats, the backdrop's land beyond the channel.
    EXPECT_TRUE(Near(At(image, Loader().transform()->TransformPoint({3.6f, 0, -1.2f})), {0x70, 0xcd, 0xf4}, 6));
    const float beyond = Loader().m_limitLeftTopPos->position().x + 2;
    EXPECT_TRUE(Near(At(image, {beyond, 0, 0}), {0xf0, 0xdc, 0xa0}, 6)) << At(image, {beyond, 0, 0});
    EXPECT_TRUE(Near(At(image, {-beyond, 0, 0}), {0xf0, 0xdc, 0xa0}, 6)) << At(image, {-beyond, 0, 0});
    SDL_FreeSurface(image);
}

TEST_F(LevelBoardTest, TheLevelControllerDrivesTheBoardAndHearsItsCount) {
    LevelHooks::Current().Clear();
    Loader().m_allMaps = {"Everything.tmx"};
    engine::GameObject* level = engine::GameObject::Create("MainGameController");
    level->SetActive(false);
    auto* controller = level->AddComponent<MainGameController>();
    m_board.Connect(*controller);
    level->SetActive(true);  // the first level loads at creation
    ASSERT_TRUE(Loader().LoadSucceeded()) << Loader().LastError();
    EXPECT_EQ(Loader().ListBoatStayOnMap().size(), 8u);
    EXPECT_EQ(controller->LevelBoatCount(), 7);
    EXPECT_EQ(controller->TotalBoatInMap(), 7);

    // Boat 2 reaches the exit; a continue that puts nothing back rebuilds the board without it.
    controller->OnBoatOutParking(BoatType::Medium, 0, glm::vec3(0), 2);
    controller->LoadCurrentLevel(std::any(-1));
    EXPECT_TRUE(Loader().IsContinueLevel());
    EXPECT_EQ(Boat(2), nullptr);
    EXPECT_EQ(controller->LevelBoatCount(), 6);
    EXPECT_FALSE(Loader().IsPirateBoat(2));
    EXPECT_TRUE(Loader().IsPirateBoat(6));
}

}  // namespace
}  // namespace ostrivo::board_test
