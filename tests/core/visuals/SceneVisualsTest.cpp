/*
 * Exercises the small visual components of a scene on real engine objects: canvas scaling, camera
 * ratios, clouds, timed destruction, skeleton animations, tab highlights, water foam, ropes, the
 * dog and screenshots. Most tests build an object, fill in the component's public fields, step
 * time with Frames or Seconds and read the result from the engine object the component drives.
 * Field values are set before the first frame, as several components begin their work there. The
 * level list test stands apart: it needs no scene and compares loaded data with the map files.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/visuals/AutoDestructor.h"
#include "core/visuals/CanvasAutoScaler.h"
#include "core/visuals/CaptureScreenshot.h"
#include "core/visuals/DogAniamtionControllerScript.h"
#include "core/visuals/FloatingCloudController.h"
#include "core/visuals/IconButtonBehaviour.h"
#include "core/data/LevelHomeDatamodel.h"
#include "core/visuals/SpineAnimation.h"
#include "core/visuals/UIButtonDisplay.h"
#include "core/visuals/UICameraManager.h"
#include "core/visuals/WaterFoam.h"
#include "core/visuals/WaterRope.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Templates.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/engine/ui/UiFixture.h"

namespace ostrivo {
namespace {

class SceneVisualsTest : public testing_support::UiTest {};

TEST_F(SceneVisualsTest, CanvasAutoScalerPicksTabletOrPhoneMatchByScreenRatio) {
    struct Case {
        int width, height;
        bool manual;
        float match;  // the scaler starts at 0.5
    };
    // The ratio is height over width, and the tablet side ends just below 1.6: 1599 / 1000 = 1.599
    // gives match 1, while 1600 / 1000 gives 0.
    const std::vector<Case> cases = {
        {1536, 2048, false, 1.0f},  // 1.33: tablet
        {1080, 1920, false, 0.0f},  // 1.78: phone
        {1000, 1600, false, 0.0f},  // exactly 1.6 counts as a phone
        {1000, 1599, false, 1.0f},
        {1536, 2048, true, 0.5f},   // manual: left alone
        {0, 1920, false, 0.5f},     // no width: no ratio, nothing set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetSize(c.width, c.height);
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        go->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
        go->AddComponent<engine::Canvas>();
        CanvasAutoScaler* auto_ = go->AddComponent<CanvasAutoScaler>();
        if (c.manual) {
            // The flag can be set only once the component exists. The match is put back to 0.5
            // with it, so a change seen after the frame would have been made in spite of the flag.
            go->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
            auto_->m_isManualScale = true;
        }
        Frames(1);
        EXPECT_FLOAT_EQ(go->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match);
    }
}

TEST_F(SceneVisualsTest, CanvasAutoScalerAddedBeforeItsScalerStillScalesAtStart) {
    engine::Screen::SetSize(1536, 2048);
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    // There is no scaler to find at this moment; it arrives on the next line. The component must
    // therefore look for it again, or still look for it, when the first frame runs.
    go->AddComponent<CanvasAutoScaler>();
    go->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(go->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), 1.0f);
}

TEST_F(SceneVisualsTest, CameraRatiosAreWholeNumbersAndAZeroWidthScreenGivesNoRatio) {
    struct Case {
        int width, height;
        float current;
    };
    // CurrentRatio drops the fraction: 1920 / 1080 gives 1, 2340 / 1080 gives 2 and 1080 / 1920
    // gives 0. TargetRatio keeps its fraction, about 1.78. A zero width also reads as 0, so 0 does
    // not tell the two cases apart.
    for (const Case& c : {Case{1080, 1920, 1.0f}, Case{1080, 2340, 2.0f}, Case{1920, 1080, 0.0f}, Case{0, 1920, 0.0f}}) {
        engine::Screen::SetSize(c.width, c.height);
        // Both ratios are static, so a new camera is made after each screen change and its values
        // replace those of the case before.
        engine::GameObject::Create("Camera")->AddComponent<UICameraManager>();
        EXPECT_FLOAT_EQ(UICameraManager::TargetRatio, 1920.0f / 1080.0f);
        EXPECT_FLOAT_EQ(UICameraManager::CurrentRatio, c.current) << c.width << "x" << c.height;
    }
}

TEST_F(SceneVisualsTest, CloudsWrapFromTheLimitTheyPassToTheOtherOneInBothDirections) {
    engine::Transform* left = engine::GameObject::Create("Left")->transform();
    engine::Transform* right = engine::GameObject::Create("Right")->transform();
    left->SetPosition({-10, 3, 0});
    right->SetPosition({10, 3, 0});
    struct Case {
        bool leftToRight;
        float startX;
        float wrappedTo;
    };
    // Both clouds start 0.1 units short of the limit they move towards, so even the slowest one
    // passes it within 0.4 s.
    for (const Case& c : {Case{true, 9.9f, -10.0f}, Case{false, -9.9f, 10.0f}}) {
        SCOPED_TRACE(c.leftToRight ? "rightwards" : "leftwards");
        engine::GameObject* go = engine::GameObject::Create("Cloud");
        go->transform()->SetPosition({c.startX, 5, 2});
        auto* cloud = go->AddComponent<FloatingCloudController>();
        cloud->isLeftToRight = c.leftToRight;
        cloud->leftLimit = left;
        cloud->rightLimit = right;
        Frames(1);
        if (c.leftToRight) {
            EXPECT_FLOAT_EQ(cloud->speed(), 10.0f);
        } else {
            // Leftward speed is negative and checked as a range, whereas the rightward one is a
            // fixed 10.
            EXPECT_GE(cloud->speed(), -20.0f);
            EXPECT_LE(cloud->speed(), -5.0f);
        }
        // At least 0.25 units a second: past the limit within a second.
        bool wrapped = false;
        float lastX = go->transform()->position().x;
        for (int i = 0; i < 60 && !wrapped; ++i) {
            Frames(1);
            const float x = go->transform()->position().x;
            // A step against the direction of travel can only be the wrap. The loop stops on that
            // very frame, so the cloud still stands exactly on the opposite limit when it is
            // checked.
            wrapped = c.leftToRight ? x < lastX : x > lastX;
            lastX = x;
        }
        ASSERT_TRUE(wrapped);
        EXPECT_FLOAT_EQ(go->transform()->position().x, c.wrappedTo);
        // Only x is taken from the limit: the cloud keeps its own height of 5 and depth of 2,
        // although the limits stand at height 3 and depth 0.
        EXPECT_FLOAT_EQ(go->transform()->position().y, 5.0f);
        EXPECT_FLOAT_EQ(go->transform()->position().z, 2.0f);
        engine::DestroyImmediate(go);
    }
}

TEST_F(SceneVisualsTest, AutoDestructorDestroysPlainObjectsAndReturnsPooledOnesEachTimeTheyShow) {
    engine::GameObject* plain = engine::GameObject::Create("Smoke");
    plain->AddComponent<AutoDestructor>()->m_isNormalObj = true;
    // This reference turns false once the object is destroyed, so it can be tested later where the
    // plain pointer could not.
    engine::Ref<engine::GameObject> plainRef(plain);

    m_engine.templates().Register("Fx", [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("Fx", parent);
        go->AddComponent<AutoDestructor>()->m_timeDestruction = 1.0f;
        return go;
    });
    engine::GameObject* fx = m_engine.pool().Spawn("Fx", "fx");
    ASSERT_TRUE(fx);

    Seconds(0.9);
    EXPECT_TRUE(plainRef);
    EXPECT_TRUE(m_engine.pool().IsSpawned(fx));
    // The pooled object has now been visible for 1.1 s against its limit of 1 s. It goes back to
    // the pool and is hidden, but it is not destroyed, which is why it may still be read here.
    Seconds(0.2);
    EXPECT_FALSE(m_engine.pool().IsSpawned(fx));
    EXPECT_FALSE(fx->activeSelf());
    // The plain object keeps the default time and is really destroyed, by 2.1 s at the latest.
    Seconds(1.0);
    EXPECT_FALSE(plainRef);

    // Spawned again: the clock starts over. Hidden early: nothing happens.
    EXPECT_EQ(m_engine.pool().Spawn("Fx", "fx"), fx);
    Seconds(0.5);
    fx->SetActive(false);
    fx->SetActive(true);
    // 1.2 s since the spawn but 0.7 s since it was shown again, so it stays out. Another 0.4 s
    // make 1.1 s from that showing and send it back.
    Seconds(0.7);
    EXPECT_TRUE(m_engine.pool().IsSpawned(fx));
    Seconds(0.4);
    EXPECT_FALSE(m_engine.pool().IsSpawned(fx));
}

TEST_F(SceneVisualsTest, StarArtPlaysItsEntryThenIdlesAndRefusesARestartMeanwhile) {
    engine::Canvas* canvas = MakeCanvas();
    auto figure = [&](const char* name) {
        auto* graphic = Box(name, canvas->rectTransform(), {0, 0}, {200, 200})->gameObject()->AddComponent<engine::SkeletonGraphic>();
        EXPECT_TRUE(graphic->SetSkeletonData("star"));
        return graphic;
    };
    engine::SkeletonGraphic* first = figure("Star");
    engine::SkeletonGraphic* second = figure("StarForce");
    engine::GameObject* firework = engine::GameObject::Create("Firework");
    auto* stars = engine::GameObject::Create("Stars")->AddComponent<SpineAnimation>();
    stars->m_skeletonGraphic = first;
    stars->m_skeletonGraphicForce = second;
    stars->m_fxFireWork = firework;

    // Describes what runs on track 0 as a name plus "loop" or "once", or "-" when the track is
    // empty, so that one comparison covers both the animation and its looping.
    auto playing = [](engine::SkeletonGraphic* g) {
        auto entry = g->animationState().GetCurrent(0);
        return entry ? entry->animationName() + (entry->loop() ? " loop" : " once") : std::string("-");
    };
    Frames(1);
    // True while the entry runs and false again once the idle loop has taken over; a second play
    // is refused in between.
    EXPECT_TRUE(stars->isPlayed);
    EXPECT_FALSE(firework->activeSelf());
    EXPECT_EQ(playing(first), "star once");
    EXPECT_EQ(playing(second), "star2 once");

    Seconds(0.6);
    // Were this accepted, the entry would begin again at 0.6 s and still be running at 1.3 s,
    // where the idle loop is expected.
    stars->PlayAnimation();  // refused: the entry is still running
    Seconds(0.6);
    EXPECT_FALSE(firework->activeSelf());
    Seconds(0.1);
    // The firework stays hidden during the entry and appears together with the idle loops.
    EXPECT_TRUE(firework->activeSelf());
    EXPECT_EQ(playing(first), "idle_star loop");
    EXPECT_EQ(playing(second), "idle_star2 loop");
    EXPECT_FALSE(stars->isPlayed);

    // With the entry over, the same call is accepted: it hides the firework again and replaces the
    // idle loop.
    stars->PlayAnimation();
    EXPECT_TRUE(stars->isPlayed);
    EXPECT_FALSE(firework->activeSelf());
    EXPECT_EQ(playing(first), "star once");

    // The new-area art, on the same figure: entry once, idle looping after 1.167 s.
    auto* area = engine::GameObject::Create("NewArea")->AddComponent<UINewAreaSpineAnimation>();
    area->m_skeleton = first;
    area->m_animationStart = "star";
    area->m_animationIdle = "idle_star";
    // The names are filled in before this frame, in which the component starts its entry.
    Frames(1);
    Seconds(1.1);
    EXPECT_EQ(playing(first), "star once");
    Seconds(0.1);
    EXPECT_EQ(playing(first), "idle_star loop");
}

TEST_F(SceneVisualsTest, IdleIconPlaysItsAnimationEveryThreeToSixSeconds) {
    engine::Canvas* canvas = MakeCanvas();
    auto* graphic = Box("Icon", canvas->rectTransform(), {0, 0}, {100, 100})->gameObject()->AddComponent<engine::SkeletonGraphic>();
    ASSERT_TRUE(graphic->SetSkeletonData("octopus"));
    graphic->gameObject()->AddComponent<IconButtonBehaviour>();
    int starts = 0;
    graphic->animationState().Start().Add([&](engine::TrackEntry& e) {
        // Filtered by name, so that another animation starting on the same graphic would not be
        // counted.
        if (e.animationName() == IconButtonBehaviour::kAnimation) ++starts;
    });
    // Just short of the shortest wait, so nothing may have started. At 6.1 s the longest wait is
    // over as well, and one start is certain.
    Seconds(2.9);
    EXPECT_EQ(starts, 0);
    Seconds(3.2);
    EXPECT_EQ(starts, 1);
    Seconds(24);
    // The waits vary, so the count is checked as a range. After 30.1 s even six-second waits give
    // starts at 6, 12, 18, 24 and 30 s, hence at least five.
    EXPECT_GE(starts, 5);
    EXPECT_LE(starts, 9);
}

TEST_F(SceneVisualsTest, TabButtonShowsItsHighlightOnlyWhileSelectedAndRunsAddedActions) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* tab = Box("Tab", canvas->rectTransform(), {0, 0}, {200, 100});
    auto* display = tab->gameObject()->AddComponent<UIButtonDisplay>();
    display->m_button = tab->gameObject()->AddComponent<engine::Button>();
    display->m_bgSeleting = ImageBox("Highlight", tab, {0, 0}, {200, 100});
    int clicks = 0;
    display->AddActionButton([&] { ++clicks; });
    // An empty action is added too. The click below must get past it and still count once.
    display->AddActionButton({});

    display->Setup(true);
    EXPECT_TRUE(display->m_isSelected);
    EXPECT_TRUE(display->m_bgSeleting->gameObject()->activeSelf());
    display->Setup(false);
    EXPECT_FALSE(display->m_bgSeleting->gameObject()->activeSelf());
    display->m_button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneVisualsTest, FoamFadesInAfterARealTimeDelayThenBreathesBetweenItsAlphas) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* image = ImageBox("Foam", canvas->rectTransform(), {0, 0}, {100, 40});
    auto* foam = image->gameObject()->AddComponent<WaterFoam>();
    foam->m_foamDisplay = image;
    foam->hasFade = true;
    // Equal ends leave one second as the only possible fade time, which makes the alphas below
    // predictable.
    foam->m_rangeFadeTime = {1.0f, 1.0f};
    foam->m_delay = 0.5f;
    foam->m_a = 0.25f;
    foam->m_moveOffset = {20, 10, 0};
    engine::Time::SetTimeScale(0);  // the delay runs on real time
    Frames(1);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
    Seconds(0.45);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
    // By now 0.45 s of the 0.5 s delay have passed in real time and none in game time. The next
    // 0.3 s end the delay and leave about 0.25 s for the fade to show.
    engine::Time::SetTimeScale(1);
    Seconds(0.3);  // a game-time delay would only now be half over
    EXPECT_GT(image->alpha(), 0.1f);
    // The extremes start at the opposite ends of the alpha range, so the sampled frames set both.
    // 300 frames are enough for the alpha to reach its low of 0.25 and its full 1.
    float low = 1, high = 0;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        low = std::min(low, image->alpha());
        high = std::max(high, image->alpha());
    }
    EXPECT_NEAR(low, 0.25f, 0.03f);
    EXPECT_NEAR(high, 1.0f, 0.03f);

    // It drifts between its place and the offset, never beyond.
    const glm::vec3 p = image->transform()->localPosition();
    EXPECT_GE(p.x, -0.01f);
    EXPECT_LE(p.x, 20.01f);
    // The offset is (20, 10), so on a straight path y is half of x at every point, wherever the
    // drift happens to be.
    EXPECT_NEAR(p.y * 2, p.x, 0.05f);
}

TEST_F(SceneVisualsTest, FoamWithoutFadeShowsAtOnceAndSquashesSideways) {
    engine::GameObject* go = engine::GameObject::Create("Foam");
    go->transform()->SetLocalScale({2, 1, 1});
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* image = ImageBox("FoamImage", canvas->rectTransform(), {0, 0}, {10, 10});
    auto* foam = go->AddComponent<WaterFoam>();
    foam->m_foamDisplay = image;
    // The swing is added to and taken from the starting x scale of 2, giving 1.5 to 2.5; it is not
    // a factor.
    foam->m_maxScaleX = 0.5f;
    // Starting values outside the expected range, so the first frame replaces both.
    float minX = 10, maxX = -10;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        minX = std::min(minX, go->transform()->localScale().x);
        maxX = std::max(maxX, go->transform()->localScale().x);
        EXPECT_FLOAT_EQ(go->transform()->localScale().y, 1.0f);
    }
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
    EXPECT_NEAR(minX, 1.5f, 0.01f);
    EXPECT_NEAR(maxX, 2.5f, 0.01f);
    EXPECT_EQ(go->transform()->localPosition(), glm::vec3(0));  // no offset: it stays
}

// Pontoons start at one end and follow every 3.7 units while they still fit. A length of 10 gives
// -5, -1.3 and 2.4, as 6.1 would lie beyond the end at 5. A length of 8 runs down the z axis from
// 4 to 0.3 and -3.4, as -7.1 would lie beyond -4.
TEST_F(SceneVisualsTest, RopePlacesPontoonsEveryChumpDistanceAlongItsLongerSide) {
    m_engine.templates().Register("Pontoon", [](engine::Transform* parent) {
        return engine::GameObject::Create("Pontoon", parent);
    });
    struct Case {
        float x, y;
        std::vector<glm::vec3> positions;
        float heading;
    };
    const std::vector<Case> cases = {
        {10, 1, {{-5, 0, 0}, {-1.3f, 0, 0}, {2.4f, 0, 0}}, 90},
        {1, 8, {{0, 0, 4}, {0, 0, 0.3f}, {0, 0, -3.4f}}, 0},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Rope");
        auto* rope = go->AddComponent<WaterRope>();
        rope->m_pontoonRope = "Pontoon";
        rope->m_spriteRope = go->AddComponent<engine::ShapeRenderer>();
        // Named differently from the spawned pontoons, so the name filter below leaves it out. It
        // must end up hidden, or it would show beside them.
        engine::GameObject* prototype = engine::GameObject::Create("PontoonPlaced", go->transform());
        rope->m_pontoonPrototype = prototype;
        rope->SetRopeSize(c.x, c.y, true);

        EXPECT_EQ(rope->m_spriteRope->shape().size, glm::vec2(c.x, c.y));
        EXPECT_FLOAT_EQ(rope->m_ropeLenght, std::max(c.x, c.y));
        EXPECT_FALSE(prototype->activeSelf());
        std::vector<engine::Transform*> pontoons;
        for (engine::Transform* child : go->transform()->children()) {
            if (child->gameObject()->name() == "Pontoon") pontoons.push_back(child);
        }
        // Stops the test on a wrong count, since the loop below indexes both lists together.
        ASSERT_EQ(pontoons.size(), c.positions.size());
        for (std::size_t i = 0; i < pontoons.size(); ++i) {
            const glm::vec3 p = pontoons[i]->localPosition();
            EXPECT_NEAR(p.x, c.positions[i].x, 1e-4f);
            EXPECT_NEAR(p.z, c.positions[i].z, 1e-4f);
            EXPECT_FLOAT_EQ(pontoons[i]->localEulerAngles().y, c.heading);
        }
    }
}

TEST_F(SceneVisualsTest, DogShowsHidesAndSetsItsAnimationSpeed) {
    engine::GameObject* dog = engine::GameObject::Create("Dog");
    auto* anim = dog->AddComponent<engine::Animator>();
    // The controller sits on an object of its own, so hiding the dog does not switch off the
    // script that has to show it again.
    auto* script = engine::GameObject::Create("DogController")->AddComponent<DogAniamtionControllerScript>();
    script->m_dog = dog;
    script->m_anim = anim;
    script->OnActiveObj(false);
    EXPECT_FALSE(dog->activeSelf());
    script->OnActiveObj(true);
    EXPECT_TRUE(dog->activeSelf());
    script->OnSetAnimSpeed(1.5f);
    EXPECT_FLOAT_EQ(anim->speed(), 1.5f);
}

TEST(LevelHomeDatamodelTest, ShippedListsMarkTimedAndStepLimitedLevelsAsTheirMapsAre) {
    // Capturing starts before the load, so that messages written while loading are seen.
    engine::LogCapture log;
    const LevelHomeDatamodel data = LevelHomeDatamodel::Load();
    EXPECT_FALSE(log.Contains("[LevelHome]"));
    // An empty list would make the loops over the maps pass without checking a thing, so the test
    // stops here in that case.
    ASSERT_FALSE(data.LevelTime.empty());
    ASSERT_FALSE(data.LevelStep.empty());
    EXPECT_FALSE(data.LevelFun.empty());
    EXPECT_FALSE(data.LevelHard.empty());
    // Returns a level's map text, with the number padded to three digits: level 7 reads
    // Level007.tmx. A map that cannot be loaded gives an empty text, in which the property is not
    // found, so the check fails and names the level.
    auto map = [](int level) {
        char name[64];
        std::snprintf(name, sizeof name, "BoatMaps/Main/Level%03d.tmx", level);
        return engine::Resources::LoadText(name).value_or("");
    };
    for (int level : data.LevelTime) EXPECT_NE(map(level).find("name=\"TimesLimit\""), std::string::npos) << level;
    for (int level : data.LevelStep) EXPECT_NE(map(level).find("name=\"StepLimit\""), std::string::npos) << level;

    // An unknown table gives empty lists and a log entry that names it, rather than a failure.
    const LevelHomeDatamodel missing = LevelHomeDatamodel::Load("Database/NoSuchTable");
    EXPECT_TRUE(missing.LevelTime.empty());
    EXPECT_TRUE(log.Contains("\"Database/NoSuchTable\" is missing"));
}

#ifdef OSTRIVO_DEBUG_TOOLS
TEST_F(SceneVisualsTest, DebugBuildsWriteAScreenshotWhenPIsPressed) {
    engine::test::TempDir folder;
    const std::filesystem::path before = std::filesystem::current_path();
    // The capture is expected in the current directory, so the test moves into a temporary one.
    // That setting belongs to the whole process and is put back at the end.
    std::filesystem::current_path(folder.Path());
    engine::LogCapture log;

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    auto* capture = cam->AddComponent<CaptureScreenshot>();
    capture->captureCamera = camera;
    Frames(1);
    // The component makes the camera's background fully transparent as early as the first frame,
    // before a key is pressed.
    EXPECT_EQ(camera->backgroundColor(), glm::vec4(0, 0, 0, 0));
    // Shows that the file found later comes from the key press and not from start-up.
    EXPECT_FALSE(std::filesystem::exists(folder / CaptureScreenshot::kFileName));

    engine::InputEvent press;
    press.kind = engine::InputEvent::Kind::KeyDown;
    press.key = engine::KeyCode::P;
    m_engine.input().Feed(press);
    Frames(2);
    EXPECT_TRUE(std::filesystem::exists(folder / CaptureScreenshot::kFileName));
    EXPECT_TRUE(log.Contains(CaptureScreenshot::kSavedLog));
    // Restored before the temporary folder goes out of scope; otherwise later tests would run with
    // its path as their current directory.
    std::filesystem::current_path(before);
}
#endif

}  // namespace
}  // namespace ostrivo
