/*
 * Runs the home screen's small effects on a simulated clock and checks them just before and just
 * after the moments when something should happen. Each test builds a bare object, adds one effect
 * component, starts it and steps time with Seconds, so the waits within a test add up. The fade
 * test needs no clock: it calls the animation's marks directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/CoinFlyEffect.h"
#include "home/FadeScene.h"
#include "home/ItemShowUp.h"
#include "home/RotateDotween.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

class HomeEffectsTest : public testing_support::EngineTest {};

TEST_F(HomeEffectsTest, CoinBurstScattersTwentyCoinsAndBringsThemAllBack) {
    engine::Screen::SetSize(540, 960);
    // The template goes by "UICoinFly", while the pool counts the spawned copies under "CoinFly".
    m_engine.templates().Register("UICoinFly", [](engine::Transform* parent) {
        return engine::GameObject::CreateWith<engine::RectTransform>("UICoinFly", parent);
    });
    auto* parent = engine::GameObject::Create("Burst");
    parent->transform()->SetPosition({100, 200, 0});
    auto* end = engine::GameObject::Create("End");
    end->transform()->SetPosition({400, 900, 0});
    auto* fx = parent->AddComponent<CoinFlyEffect>();
    fx->parentCoin = parent->transform();
    fx->endPoint = end->transform();
    int finished = 0;
    fx->FlyCoin(0.2f, [&] { ++finished; });
    // The burst is delayed by 0.2 s: at 0.19 s no coin may exist yet, and at 0.24 s all twenty
    // must.
    Seconds(0.19);
    EXPECT_EQ(m_engine.pool().SpawnedCount("CoinFly"), 0);
    Seconds(0.05);
    ASSERT_EQ(m_engine.pool().SpawnedCount("CoinFly"), 20);
    for (int i = 0; i < parent->transform()->childCount(); ++i) {
        const glm::vec3 p = parent->transform()->GetChild(i)->position();
        // The scatter radius scales with screen width: 250 x 540 / 1080 = 125. The small extra
        // allows for float rounding.
        EXPECT_LE(std::hypot(p.x - 100, p.y - 200), 125.0f + 1e-3f) << "250 at 1080 wide is 125 at 540";
    }
    // Brings the clock to 1.54 s; the callback is due at 0.2 + 0.8 + 0.5 = 1.5 s.
    Seconds(1.3);
    EXPECT_EQ(finished, 1) << "0.8 + 0.5 s after the spawning";
    // The last coin leaves 19 x 0.05 s after the first.
    Seconds(1.0);
    // The stagger of 0.95 s added to 1.5 s gives 2.45 s, and the clock now stands at 2.54 s, so
    // the pool must have every coin back.
    EXPECT_EQ(m_engine.pool().SpawnedCount("CoinFly"), 0);
    // The size is set through a static call and not on this test's engine, so it is put back by
    // hand.
    engine::Screen::SetSize(1080, 1920);
}

TEST_F(HomeEffectsTest, TurnsPastAFullCircleThenRunsItsAction) {
    auto* go = engine::GameObject::Create("Wheel");
    auto* rotate = go->AddComponent<RotateDotween>();
    rotate->angle = {0, 0, 450};
    rotate->rotateDuration = 0.5f;
    int done = 0;
    rotate->Init([&] { ++done; });
    Seconds(0.25);
    EXPECT_EQ(done, 0);
    Seconds(0.3);
    EXPECT_EQ(done, 1);
    // The angle reads back wrapped, 450 - 360 = 90, so the check fails if the turn stops at a full
    // circle.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 90.0f, 1e-3f) << "450 degrees turned";
}

TEST_F(HomeEffectsTest, RisingTextShowsOnlyWithATextAndFadesAway) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Popup");
    go->AddComponent<engine::Text>();
    auto* show = go->AddComponent<ItemShowUp>();
    show->DoShowPopup("");
    // The group used for fading is added by a real show, so its absence proves that the empty text
    // started nothing.
    EXPECT_EQ(go->GetComponent<engine::CanvasGroup>(), nullptr) << "no text: nothing happens";
    show->DoShowPopup("+ 50");
    EXPECT_EQ(go->GetComponent<engine::Text>()->text(), "+ 50");
    // The text is still opaque at 0.8 s, has finished rising and growing by 1.3 s, and has faded
    // out by 1.9 s.
    Seconds(0.8);
    EXPECT_NEAR(go->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f, 0.05f);
    Seconds(0.5);
    EXPECT_NEAR(go->transform()->localPosition().y, 300.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-3f);
    Seconds(0.6);
    EXPECT_NEAR(go->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f, 1e-3f);
}

TEST_F(HomeEffectsTest, FadeRunsTheActionsItWasGivenWhenTheAnimationMarksThem) {
    auto* fade = engine::GameObject::Create("Fade")->AddComponent<FadeScene>();
    fade->OnChangeMap();  // nothing set: nothing runs
    int map = 0, finished = 0;
    fade->Init([&] { ++map; }, [&] { ++finished; });
    fade->OnChangeMap();
    fade->OnFadeFinished();
    // The action stays set after it has run, so a second mark runs it again.
    fade->OnFadeFinished();
    EXPECT_EQ(map, 1);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace ostrivo
