/*
 * Runs the loading overlay frame by frame and checks what closes it: the ten-second limit, a scene
 * load, the cancel button or a direct call. SetUp registers two empty scenes and builds the
 * overlay from its layout; a test then opens it with OnLoadingScreen, lets time pass and reads
 * IsLoading, the visibility of the loading object and its own action counters. The hooks and the
 * time scale are static state, so they are reset around the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/GameUtils.h"
#include "core/startup/UILoadingScreen.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

constexpr double kFrame = 0.01;

// The overlay from its layout, kept across two scenes.
class UILoadingScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        GameUtils::Hooks() = {};
        // Registered before the layout is instantiated, so that the layout can create its
        // components and GetComponent below finds the overlay.
        GameUtils::RegisterLayoutComponents();
        for (int i : {0, 1}) m_engine.scenes().Register(i, "scene" + std::to_string(i), [] {});
        m_engine.scenes().LoadSceneNow(0);
        engine::GameObject* root = engine::LayoutLoader::Instantiate(UILoadingScreen::LayoutPath);
        ASSERT_NE(root, nullptr);
        m_screen = root->GetComponent<UILoadingScreen>();
        ASSERT_EQ(UILoadingScreen::Instance(), m_screen);
        Frames(1, kFrame);
    }
    void TearDown() override {
        m_engine.Shutdown();
        engine::Time::SetTimeScale(1);
        GameUtils::Hooks() = {};
    }
    bool Shown() const { return m_screen->m_loadingObj->activeSelf(); }

    UILoadingScreen* m_screen = nullptr;
};

TEST_F(UILoadingScreenTest, WithoutKeepLoadingItClosesAfterTenRealSecondsAsAFailure) {
    int failed = 0, succeeded = 0;
    m_screen->OnLoadingScreen(false, true);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(m_screen->m_btnCancle->gameObject()->activeSelf());
    EXPECT_TRUE(m_screen->m_adsNotice->activeSelf());
    // Set after opening, because opening drops the actions held before, as the next test shows.
    m_screen->m_loadingFailed = [&] { ++failed; };
    m_screen->m_loadingSuccess = [&] { ++succeeded; };
    engine::Time::SetTimeScale(0);  // real time still counts
    // 990 frames of 0.01 s stay under the limit; the 0.2 s that follow bring the total to 10.1 s
    // and pass it.
    Seconds(9.9, kFrame);
    EXPECT_TRUE(m_screen->IsLoading);
    Seconds(0.2, kFrame);
    EXPECT_FALSE(m_screen->IsLoading);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 0);
}

TEST_F(UILoadingScreenTest, OpeningAgainRestartsTheCountAndDropsTheActions) {
    int failed = 0;
    m_screen->OnLoadingScreen([&] { ++failed; }, [&] { ++failed; }, false);
    // Six seconds before and six after the second opening make twelve, so a count that had not
    // restarted would have closed the overlay. The last 4.1 s make 10.1 s since that opening.
    Seconds(6, kFrame);
    m_screen->OnLoadingScreen(false, false);
    EXPECT_FALSE(m_screen->m_adsNotice->activeSelf());
    Seconds(6, kFrame);
    EXPECT_TRUE(m_screen->IsLoading) << "the count started again";
    Seconds(4.1, kFrame);
    EXPECT_FALSE(m_screen->IsLoading);
    EXPECT_EQ(failed, 0) << "the first opening's actions were dropped";
}

TEST_F(UILoadingScreenTest, KeepLoadingSurvivesTheLimitAndSceneLoads) {
    m_screen->OnLoadingScreen(true, false);
    Seconds(12, kFrame);
    m_engine.scenes().LoadScene(1);
    Frames(1, kFrame);
    EXPECT_TRUE(m_screen->IsLoading);
    EXPECT_TRUE(Shown());
    m_screen->OffLoadingScreen(false, false);
    EXPECT_FALSE(Shown());

    m_screen->OnLoadingScreen(false, false);  // without it a scene load closes the overlay
    m_engine.scenes().LoadScene(0);
    Frames(1, kFrame);
    EXPECT_FALSE(m_screen->IsLoading);
}

TEST_F(UILoadingScreenTest, CancelButtonAndCaption) {
    int failed = 0;
    m_screen->OnLoadingScreen([] {}, [&] { ++failed; }, true);
    EXPECT_TRUE(m_screen->m_btnCancle->gameObject()->activeSelf());
    std::vector<std::string> captions;
    for (int i = 0; i < 125; ++i) {  // 1.25 s
        Frames(1, kFrame);
        const std::string text = m_screen->m_txtLoading->text();
        // Stored only on a change, so 125 frames shrink to five captions: no dot, one, two, three,
        // and none again.
        if (captions.empty() || captions.back() != text) captions.push_back(text);
    }
    const std::string& base = UILoadingScreen::TEXT_LOADING;  // the localized "LOADING"
    EXPECT_EQ(base, "Loading");
    EXPECT_EQ(captions, (std::vector<std::string>{base, base + ".", base + "..", base + "...", base}));
    // About 100 degrees a second over 1.25 s, turning in the negative direction.
    EXPECT_NEAR(m_screen->SpinnerAngle, -126.0f, 1.0f);
    m_screen->m_btnCancle->Press();
    EXPECT_FALSE(m_screen->IsLoading);
    EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace ostrivo
