#pragma once
#include <memory>
#include <string>

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class AsyncOperation;
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace ostrivo {

// Scene 0: brings up the managers, loads the profile, waits for consent, the remote
// configuration and an app-open ad, then hands over to the level scene (first launch) or home.
class GameInitializer : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* LayoutPath = "UI/UI_SplashScreen";

    static constexpr float kConsentPoll = 0.2f;
    static constexpr float kPoll = 0.2f;
    static constexpr float kAppOpenLimit = 10.0f;
    static constexpr double kGameServerWait = 5.0;  // real seconds per game-server wait

    int CurrentPercentLoadGame = 0;
    // Shared by the remote-configuration wait and the app-open wait; 32-bit on purpose: the poll
    // counts (26 and 51) follow from float sums of 0.2.
    float m_timeWaiting = 0;
    bool m_isShowDownloadPercent = false;
    float m_dotStep = 0.5f;
    float m_detalTimeDot = 0;
    int m_indexDot = 0;

    // The scene's widgets; the bar still counts without them.
    engine::Text* m_txtLoading = nullptr;
    engine::Text* m_txtLoadingPercent = nullptr;
    engine::Image* m_imgLoadingPercent = nullptr;
    engine::Canvas* m_canvas = nullptr;

    // What the loading bar shows.
    float LoadingFill = 0;
    std::string LoadingPercentText;
    std::string LoadingText;

    void Start() override;
    void LateUpdate() override;  // after the coroutines: shows what this frame draws

    engine::Task<> FetchProfile();
    engine::Coroutine IEStartGame();
    engine::Coroutine IEWaitConsentCheck();
    engine::Coroutine IEWaitRemoteConfig();
    engine::Coroutine IEShowAppOpenAds();

    void SetupPercent(float percent);
    void DisplayTxtLoading();
    void OnLayoutLoaded(engine::Layout& layout) override;

    void OnSlideGameLoading(float) {}
    void IOSCheckATTracking() {}
    void TrackingATT() {}

private:
    engine::Coroutine ActivateWhenLoaded(std::shared_ptr<engine::AsyncOperation> load);
    // The starter profile goes to disk before the first-launch flag, so a crash in between
    // cannot leave a returning player without a profile.
    void MarkFirstLaunchDone();

    engine::Task<> m_fetchProfile;
};

}  // namespace ostrivo
