#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/ContentTipTrickData.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

namespace ostrivo {

// Scene 1: loads KSSceneManager's target scene behind a progress bar and a tip. A load into the
// level scene shows a tip and lasts at least 2 s; a load into home has no minimum.
class LoadingSceneController : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* LayoutPath = "UI/UI_LoadingScene";
    static constexpr const char* PERCENT_STRING = "%";
    static constexpr float MIN_TIME_LOADING = 0;
    static constexpr const char* TipsResource = "Database/ContentTipTrickDatas";
    static inline bool m_isFirstTimeLoading = false;

    // The boat theme's tips and the dinosaur theme's; read from the tips file when not set.
    std::vector<ContentTipTrickData> m_arrayContent;
    std::vector<ContentTipTrickData> m_arrayContentDino;
    float m_timeLoading = 0;
    float m_loadingScenePercent = 0;
    bool m_isWaitLoadingAction = false;
    bool m_isLoadingDone = false;
    bool m_isShowDownloadPercent = false;

    // The scene's widgets, from its layout.
    engine::GameObject* m_objLoading = nullptr;
    engine::Image* m_imgLoadingPercent = nullptr;
    engine::Text* m_txtLoadingPercent = nullptr;
    engine::GameObject* m_objLoadingFailed = nullptr;
    engine::Image* m_imgIconTip = nullptr;
    engine::Text* m_titleTip = nullptr;
    engine::Text* m_titleContent = nullptr;
    engine::Transform* m_loadingSpinner = nullptr;  // optional

    // What the scene shows.
    float BarFill = 0;
    std::string BarText;
    bool IsBarShown = true;
    bool IsFailedPanelShown = false;
    bool AreTipsShown = true;
    std::optional<ContentTipTrickData> ShownTip;
    float TipAlpha = 0;
    // The spinner turns while the scene waits, so a load held at 0.9 never looks frozen.
    static constexpr float SpinnerDegreesPerSecond = -100;
    float SpinnerAngle = 0;

    void Start() override;
    void LateUpdate() override;  // after the coroutines: shows what this frame draws
    void OnDisable() override;

    void OnButtonReload();
    void OnButtonBack();
    void OnButtonCancelDownload();
    void LoadingSuccess(const std::any& param);
    void LoadingFailed(const std::any& param);

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    // The tips file's two lists; false (lists untouched) when it cannot be read.
    static bool ReadTips(std::vector<ContentTipTrickData>& boat, std::vector<ContentTipTrickData>& dino);

private:
    void SetTipAlpha(float alpha);
    engine::Coroutine ShowTip(std::vector<ContentTipTrickData> tips);
    engine::Coroutine LoadTarget();

    bool m_listening = false;
};

}  // namespace ostrivo
