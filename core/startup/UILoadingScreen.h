#pragma once
#include <functional>
#include <string>

#include "core/events/SingletonMono.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ostrivo {

// The overlay that covers the screen while the game waits for something (chiefly a rewarded ad).
// Kept across scenes. Without keepLoading it closes on a scene load and, with no cancel button,
// by itself after MAX_TIME_LOADING seconds of real time, reporting a failure.
class UILoadingScreen : public SingletonMono<UILoadingScreen>, public engine::LayoutHooks {
public:
    static constexpr const char* LayoutPath = "UI/UI_LoadingScreen";

    static constexpr float MAX_TIME_LOADING = 10.0f;
    static inline std::string TEXT_LOADING = "Loading ";

    bool IsLoading = false;
    bool m_keepLoading = false;
    float m_timeAnimation = 0.3f;
    float m_timeCount = 0;
    int m_dotLoadingText = 0;
    float m_totalTimeWait = 0;
    std::function<void()> m_loadingSuccess;
    std::function<void()> m_loadingFailed;
    // The overlay's widgets, from its layout (the notice is optional).
    engine::GameObject* m_loadingObj = nullptr;
    engine::Transform* m_loadingCircle = nullptr;
    engine::Text* m_txtLoading = nullptr;
    engine::Button* m_btnCancle = nullptr;
    engine::GameObject* m_adsNotice = nullptr;
    bool m_hasAdsNotice = false;

    // What the overlay shows.
    bool IsOverlayShown = false;
    bool IsCancelShown = false;
    bool IsAdsNoticeShown = false;
    std::string CaptionText;
    float SpinnerAngle = 0;  // degrees about the screen axis

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnLoadingScreen(bool keepLoading, bool isAdsNotice);
    void OnLoadingScreen(std::function<void()> loadingSuccess, std::function<void()> loadingFailed, bool showButtonCancel);
    void OffLoadingScreen(bool hasActionLoading, bool resultAction);
    void OnButtonCancle();

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void Show();

    int m_sceneLoadedHook = 0;
};

}  // namespace ostrivo
