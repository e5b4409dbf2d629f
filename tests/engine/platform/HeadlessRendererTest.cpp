/*
 * Builds a small scene, asks the headless renderer for screenshots and checks the files, the
 * pixels and the number of frames drawn. World shapes come from components seen through the main
 * camera, while the title and button come from a pass registered for the UI. A request is only
 * queued; running a frame draws the picture, writes it and calls back. Screen size and draw passes
 * are reached through static calls, so the fixture resets them after each test.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/HeadlessRenderer.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "tests/engine/platform/PixelProbe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::DistinctColours;
using testing_support::Near;
using testing_support::PixelAt;
using testing_support::Rgb;

const Color kSea{0.1f, 0.45f, 0.65f, 1};
const Color kButton{1.0f, 0.55f, 0.1f, 1};
const Color kRedBoat{0.85f, 0.15f, 0.2f, 1};

class HeadlessRendering : public testing_support::EngineTest {
protected:
    void SetUp() override { Screen::SetSize(270, 480); }
    void TearDown() override {
        // Passes are registered outside the test object; one left behind would draw over later
        // tests' pictures.
        for (int id : m_passes) DrawPasses::Remove(id);
        Screen::SetSize(1080, 1920);
    }

    // The demo: a board with two boats, a rock and a fence, a title and a button.
    void BuildDemoScene() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 10, 0});
        Camera* camera = cam->AddComponent<Camera>();
        // Orthographic size is half the visible height: 10 units over 480 pixels gives 48 pixels
        // per unit, and 270 pixels of width show about 5.6 units. The fence, 5 units long, just
        // fits.
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor(kSea);

        Shape hull;
        hull.kind = ShapeKind::Polygon;
        hull.points = ShapeRenderer::Hull(1.0f, 2.5f);
        hull.fill = kRedBoat;
        hull.outline = {0.3f, 0.05f, 0.05f, 1};
        hull.outlineWidth = 0.06f;
        hull.label = "3";
        GameObject* boat = GameObject::Create("Boat");
        boat->transform()->SetPosition({-1, 0, 1});
        boat->transform()->SetEulerAngles({0, 90, 0});
        boat->AddComponent<ShapeRenderer>(hull);

        Shape box;
        box.size = {1, 2};
        box.fill = {0.2f, 0.75f, 0.3f, 1};
        GameObject* other = GameObject::Create("Boat 2");
        other->transform()->SetPosition({1.5f, 0, -1});
        other->AddComponent<ShapeRenderer>(box);

        Shape rock;
        rock.kind = ShapeKind::Circle;
        rock.radius = 0.6f;
        rock.fill = {0.45f, 0.42f, 0.4f, 1};
        GameObject::Create("Rock")->AddComponent<ShapeRenderer>(rock)->transform()->SetPosition({0, 0, -3});

        Shape fence;
        fence.kind = ShapeKind::Line;
        fence.points = {{-2.5f, 0}, {2.5f, 0}};
        fence.fill = {0.95f, 0.9f, 0.8f, 1};
        fence.outlineWidth = 0.1f;
        GameObject::Create("Fence")->AddComponent<ShapeRenderer>(fence)->transform()->SetPosition({0, 0, 3});

        // The function runs when a frame is drawn, not here. It captures nothing and takes its
        // layout from the painter's size, so it does not depend on this call's locals. The button
        // is filled before its label, which would otherwise be covered.
        m_passes.push_back(DrawPasses::Add(DrawPasses::kUi, [](Painter& p) {
            const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
            TextStyle title;
            title.size = 28;
            title.bold = true;
            title.outlineWidth = 2;
            p.Text("Level 12", {0, 10, w, 40}, title);
            p.FillRect(ButtonRect(w, h), kButton);
            TextStyle label;
            label.size = 22;
            p.Text("Play", ButtonRect(w, h), label);
        }));
    }

    // For a 270 by 480 picture this gives x 67.5 to 202.5 and y 410 to 460, measured from the top.
    static PixelRect ButtonRect(float w, float h) { return {w * 0.25f, h - 70, w * 0.5f, 50}; }

    // The painter pixel under a board point.
    static glm::ivec2 PixelOf(glm::vec3 world) {
        // Needs a main camera, so the scene has to be built first. Screen points count y from the
        // bottom and painter pixels from the top, hence the flip: a screen y of 96 in a 480 pixel
        // picture becomes row 384.
        const glm::vec3 s = Camera::main()->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), static_cast<int>(static_cast<float>(Screen::height()) - s.y)};
    }

    std::vector<int> m_passes;
};

Rgb ToRgb(const Color& c) {
    // Adding 0.5 before the cast rounds to nearest: 0.45 * 255 = 114.75 becomes 115, where plain
    // truncation would give 114.
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

TEST_F(HeadlessRendering, DemoSceneScreenshotIsWrittenAndShowsTheScene) {
    BuildDemoScene();
    const std::string path = testing_support::TempFile("demo.png");
    bool written = false;
    // The callback writes to a local by reference, so the frame that answers it must run before
    // the test returns.
    m_engine.Module<HeadlessRenderer>().RequestScreenshot(path, [&](bool ok) { written = ok; });
    Frames(1);
    ASSERT_TRUE(written);
    ASSERT_TRUE(std::filesystem::exists(path));

    SDL_Surface* image = IMG_Load(path.c_str());
    // Stops here if loading failed, since the checks below read through the pointer.
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 270);
    EXPECT_EQ(image->h, 480);
    // Sea, two boat fills, hull outline, rock, fence and button make seven flat colours, so
    // reaching eight takes something more, such as the texts.
    EXPECT_GE(DistinctColours(image).size(), 8u);
    EXPECT_TRUE(Near(PixelAt(image, 2, 200), ToRgb(kSea)));
    // Row 435 is the button's middle; column 75 is 7.5 pixels inside its left edge, away from the
    // centre where the label could be hit.
    EXPECT_TRUE(Near(PixelAt(image, 75, 480 - 45), ToRgb(kButton))) << PixelAt(image, 75, 435);
    const glm::ivec2 rock = PixelOf({0, 0, -3});
    EXPECT_TRUE(Near(PixelAt(image, rock.x, rock.y), {115, 107, 102})) << PixelAt(image, rock.x, rock.y);
    // The hull is 2.5 long and centred on x = -1, so its stern lies at x = -2.25. The probe is
    // 0.35 inside that, clear of the outline and off the centre line.
    const glm::ivec2 stern = PixelOf({-1.9f, 0, 1.2f});  // the boat points along +x
    EXPECT_TRUE(Near(PixelAt(image, stern.x, stern.y), ToRgb(kRedBoat))) << PixelAt(image, stern.x, stern.y);
    SDL_FreeSurface(image);
}

TEST_F(HeadlessRendering, DrawsOnlyForScreenshots) {
    BuildDemoScene();
    HeadlessRenderer& renderer = m_engine.Module<HeadlessRenderer>();
    Frames(3);
    // Three frames without a request must not draw at all.
    EXPECT_EQ(renderer.framesDrawn(), 0);
    renderer.RequestScreenshot(testing_support::TempFile("a.png"));
    renderer.RequestScreenshot(testing_support::TempFile("b.png"));
    EXPECT_TRUE(renderer.screenshotPending());
    Frames(3);
    EXPECT_EQ(renderer.framesDrawn(), 1);  // both from the same frame
    EXPECT_FALSE(renderer.screenshotPending());
    EXPECT_TRUE(std::filesystem::exists(testing_support::TempFile("a.png")));
    EXPECT_TRUE(std::filesystem::exists(testing_support::TempFile("b.png")));
}

TEST_F(HeadlessRendering, UnwritableScreenshotIsReportedAsFailed) {
    LogCapture log;
    // A plain file stands where the path below needs a directory, so the write fails whatever the
    // user's permissions are.
    const std::string blocker = testing_support::TempFile("file");
    { std::FILE* f = std::fopen(blocker.c_str(), "w"); std::fclose(f); }
    // Starts as true so that the false expected below can only have come from the callback.
    bool called = false, written = true;
    m_engine.Module<HeadlessRenderer>().RequestScreenshot(blocker + "/shot.png", [&](bool ok) {
        called = true;
        written = ok;
    });
    Frames(1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(written);
    EXPECT_TRUE(log.Contains("screenshot: cannot write"));
}

}  // namespace
}  // namespace engine
