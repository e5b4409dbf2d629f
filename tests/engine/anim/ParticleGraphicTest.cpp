/*
 * Loads a layout with one red particle burst and checks, from the circles a recording painter
 * receives, that the particles are painted where the widget stands. SetUp registers the widget
 * type by name before a test instantiates the layout text under the fixture's canvas. Red runs the
 * draw passes and returns the matching circles, so a test alternates between stepping frames and
 * looking at the picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ParticleGraphic.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/runtime/Painter.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "tests/engine/anim/RecordingPainter.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing_support::RecordingPainter;

// Zero speed and zero radius keep the twelve particles on the widget's centre, so one of them
// speaks for the position. The fixed lifetime of 1 second makes the end of the burst predictable.
const char* const kBurst = R"json({
  "root": {"name": "Root", "rect": {"anchor": "Stretch", "size": [0, 0]},
    "children": [
      {"name": "Fx", "rect": {"anchor": "Center", "pos": [200, 0], "size": [100, 100]},
       "widgets": [{"type": "ParticleGraphic", "burst": 12, "lifetime": [1, 1], "speed": [0, 0],
                    "size": [40, 40], "radius": 0, "color": "#ff0000"}]}
    ]}
})json";

class ParticleGraphicTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        LayoutRegistry::Register<ParticleGraphic>("ParticleGraphic");
        canvas = MakeCanvas();
    }
    void TearDown() override {
        UiTest::TearDown();
        // The registry is not part of the fixture and would keep the name for later tests, so it
        // is removed here, after the base teardown.
        LayoutRegistry::Unregister("ParticleGraphic");
    }
    std::vector<RecordingPainter::Shape> Red() {
        RecordingPainter painter;
        DrawPasses::DrawAll(painter);
        std::vector<RecordingPainter::Shape> red;
        for (const auto& s : painter.shapes) {
            // The layout's #ff0000 gives exactly 1 and 0, so a plain comparison picks these
            // circles out of the rest of the picture.
            if (s.kind == RecordingPainter::Shape::Kind::Circle && s.color.r == 1 && s.color.g == 0) red.push_back(s);
        }
        return red;
    }
    Canvas* canvas = nullptr;
};

TEST_F(ParticleGraphicTest, ALayoutBurstWaitsForPlayAndIsPaintedInTheWidgetsPlace) {
    std::string error;
    GameObject* root = LayoutLoader::InstantiateFromText("UI/UI_Test", kBurst, canvas->transform(), &error);
    ASSERT_NE(root, nullptr) << error;
    auto* particles = root->transform()->Find("Fx")->gameObject()->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // If the system also painted itself over the board, the count of twelve below would not hold.
    EXPECT_FALSE(particles->drawnOverBoard());
    Frames(2);
    EXPECT_TRUE(Red().empty()) << "code plays it";

    particles->Play();
    Frames(1);
    const auto red = Red();
    ASSERT_EQ(red.size(), 12u);
    // Centred on the widget, 200 canvas units right of the middle of a 1080 x 1920 screen, 40 units across.
    EXPECT_NEAR(red[0].centre.x, 740, 0.5f);
    EXPECT_NEAR(red[0].centre.y, 960, 0.5f);
    EXPECT_NEAR(red[0].radius, 20, 0.5f);

    Seconds(1.5f);
    EXPECT_TRUE(Red().empty()) << "a burst plays out";

    particles->Play();
    Frames(1);
    root->SetActive(false);
    EXPECT_TRUE(Red().empty()) << "a hidden widget paints nothing";
}

TEST_F(ParticleGraphicTest, ATrailLeavesItsParticlesBehindAsTheObjectMoves) {
    for (const bool trail : {false, true}) {
        SCOPED_TRACE(trail ? "trail" : "carried along");
        std::string error;
        GameObject* root = LayoutLoader::InstantiateFromText("UI/UI_Test", kBurst, canvas->transform(), &error);
        ASSERT_NE(root, nullptr) << error;
        GameObject* fx = root->transform()->Find("Fx")->gameObject();
        fx->GetComponent<ParticleGraphic>()->SetTrail(trail);
        fx->GetComponent<ParticleSystem>()->Play();
        Frames(1);
        static_cast<RectTransform*>(fx->transform())->SetAnchoredPosition({-100, 300});
        Frames(2);
        const auto red = Red();
        ASSERT_EQ(red.size(), 12u);
        // Born at (740, 960); the object is now at (440, 660) on the screen (y down).
        EXPECT_NEAR(red[0].centre.x, trail ? 740 : 440, 0.5f);
        EXPECT_NEAR(red[0].centre.y, trail ? 960 : 660, 0.5f);
        // Both turns paint the same red, so the first layout has to be gone before the second is
        // counted; the frame after Destroy gives the removal time to happen.
        Destroy(root);
        Frames(1);
    }
}

TEST_F(ParticleGraphicTest, AnUnknownShapeFailsTheLoadNamingIt) {
    std::string text = kBurst;
    // The 11 is the length of the text being replaced. Should kBurst lose that text, find returns
    // npos and replace throws, so the unchanged layout is not loaded by accident.
    text.replace(text.find("\"radius\": 0"), 11, "\"radius\": 0, \"shape\": \"cube\"");
    std::string error;
    EXPECT_EQ(LayoutLoader::InstantiateFromText("UI/UI_Test", text, canvas->transform(), &error), nullptr);
    EXPECT_NE(error.find("unknown shape 'cube'"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
