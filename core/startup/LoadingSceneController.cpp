/*
 * Runs the loading scene from Start until the target scene is activated. Start chooses the tip,
 * runs the stored action if there is one and launches LoadTarget, which waits for the action's
 * success event before it loads the target with activation held back. The coroutines leave
 * progress in fields, and LateUpdate copies it to the bar each frame. After a failure event
 * LoadTarget goes on waiting, so the scene stays up until a button loads another one.
 */
#include "core/startup/LoadingSceneController.h"

#include <cmath>

#include <initializer_list>

#include "core/events/EventDispatcherExtension.h"
#include "core/data/GameDataFilePath.h"
#include "core/startup/GameUtils.h"
#include "core/events/KSEventID.h"
#include "core/startup/KSSceneManager.h"
#include "core/profile/ProfileManager.h"
#include "core/startup/SceneID.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/storage/JsonRecord.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace ostrivo {
namespace {

constexpr float kTipDelay = 0.2f;
constexpr float kTipFade = 0.1f;

// The cast cuts the fraction off, so 0.999 reads 99 and the text shows 100 only when the value
// reaches 1.
std::string PercentText(float value) {
    return std::to_string(static_cast<int>(value * 100.0f)) + LoadingSceneController::PERCENT_STRING;
}

}  // namespace

// Parsing goes into a local record, and the lists are moved out only after it succeeds; that is
// what leaves the caller's lists as they were on failure.
bool LoadingSceneController::ReadTips(std::vector<ContentTipTrickData>& boat, std::vector<ContentTipTrickData>& dino) {
    const std::optional<std::string> text = engine::Resources::LoadText(GameDataFilePath::LOADING_TIPS_PATH);
    LoadingTipsDataModel file;
    if (!text || !engine::FromJsonText(*text, file)) {
        engine::Log::Warning(std::string("[Loading] no tips: '") + GameDataFilePath::LOADING_TIPS_PATH +
                             "' is missing or not a tips file");
        return false;
    }
    boat = std::move(file.ListContent);
    dino = std::move(file.ListContentDino);
    return true;
}

void LoadingSceneController::Start() {
    if (m_isFirstTimeLoading) {
        m_timeLoading = 0;
    } else {
        m_timeLoading = -2;
        m_isFirstTimeLoading = true;
    }
    KSSceneManager& scenes = *KSSceneManager::Instance();
    if (scenes.NewTargetScene != SceneID::MenuHome) {
        // Tips set beforehand are kept: the file is read only when both lists are empty.
        if (m_arrayContent.empty() && m_arrayContentDino.empty()) ReadTips(m_arrayContent, m_arrayContentDino);
        const bool dino = ProfileManager::Instance()->IsUseSpine2D();
        // LoadTarget activates the scene once this clock reaches MIN_TIME_LOADING, which is 0, so
        // starting at -2 gives the two seconds. The clock advances only in LoadTarget's second
        // loop, so time spent waiting for the action does not count towards them.
        m_timeLoading = -2;
        StartCoroutine(ShowTip(dino ? m_arrayContentDino : m_arrayContent));
    } else {
        AreTipsShown = false;
        for (engine::Component* tip : std::initializer_list<engine::Component*>{m_imgIconTip, m_titleTip, m_titleContent}) {
            if (tip) tip->gameObject()->SetActive(false);
        }
        m_timeLoading = 0;
    }
    if (scenes.LoadingAction()) {
        // The listeners must be in place before the action runs, because an action that reports
        // its result at once would otherwise go unheard and LoadTarget would wait for ever.
        RegisterListener(this, KSEventID::LoadSongFailed, &LoadingSceneController::LoadingFailed);
        RegisterListener(this, KSEventID::LoadSongSuccess, &LoadingSceneController::LoadingSuccess);
        m_listening = true;
        m_isWaitLoadingAction = true;
        m_isShowDownloadPercent = true;
        // Called through a copy: LoadingAction() returns a reference to the manager's member, and
        // a LoadScene call inside the action would replace that function while it is running.
        const std::function<void()> action = scenes.LoadingAction();
        action();
    }
    // Started last, so that LoadTarget already sees the wait flag and any result the action has
    // given.
    StartCoroutine(LoadTarget());
}

// The list is taken by value so that it lives in the coroutine frame across the delay.
engine::Coroutine LoadingSceneController::ShowTip(std::vector<ContentTipTrickData> tips) {
    co_await engine::WaitForSeconds(kTipDelay);
    if (tips.empty()) co_return;
    // Relies on Range leaving out its upper bound: five tips give indexes 0 to 4. The empty list
    // has to be turned away first.
    ShownTip = tips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))];
    if (m_imgIconTip) {
        if (auto sprite = engine::Sprite::Find(ShownTip->Sprite)) {
            m_imgIconTip->SetSprite(std::move(sprite));
            m_imgIconTip->SetNativeSize();
        }
    }
    if (m_titleTip) m_titleTip->SetText(ShownTip->Title);
    if (m_titleContent) m_titleContent->SetText(ShownTip->Content);
    // Made transparent before the fade starts, so the new tip does not flash at full strength for
    // a frame.
    SetTipAlpha(0);
    // The tween belongs to the tween module and can outlast this scene, hence the Ref tested on
    // every step.
    engine::Ref<LoadingSceneController> self(this);
    engine::TweenModule::Get().Value<float>(0.0f, 1.0f, kTipFade, [self](const float& a) {
        if (LoadingSceneController* c = self.get()) c->SetTipAlpha(a);
    });
}

void LoadingSceneController::SetTipAlpha(float alpha) {
    TipAlpha = alpha;
    if (m_imgIconTip) m_imgIconTip->SetAlpha(alpha);
    if (m_titleTip) m_titleTip->SetAlpha(alpha);
    if (m_titleContent) m_titleContent->SetAlpha(alpha);
}

engine::Coroutine LoadingSceneController::LoadTarget() {
    while (m_isWaitLoadingAction && !m_isLoadingDone) co_await engine::NextFrame();
    const int target = KSSceneManager::Instance()->NewTargetScene;
    std::shared_ptr<engine::AsyncOperation> load = engine::Engine::Current().scenes().LoadSceneAsync(target);
    if (!load) co_return;
    load->SetAllowSceneActivation(false);
    while (!load->isDone()) {
        m_timeLoading += engine::Time::deltaTime();
        m_loadingScenePercent = load->progress();
        // Tested again each frame, since a failure event that follows a success clears
        // m_isLoadingDone and must keep the target from being activated.
        const bool actionPending = m_isWaitLoadingAction && !m_isLoadingDone;
        // For a level load that reaches 0.9 after 0.5 s the clock stands at -1.5, so activation
        // waits another 1.5 s; a home load starts at 0 and goes ahead at once.
        if (load->progress() >= 0.9f && m_timeLoading >= MIN_TIME_LOADING && !actionPending) {
            load->SetAllowSceneActivation(true);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void LoadingSceneController::LateUpdate() {
    // With an action the bar follows the sound download for the whole life of the scene, even
    // while the target loads; without one it follows the scene load.
    const float value = m_isShowDownloadPercent ? GameUtils::SoundDownloadProgress() : m_loadingScenePercent;
    BarFill = value;
    BarText = PercentText(value);
    if (m_imgLoadingPercent) m_imgLoadingPercent->SetFillAmount(BarFill);
    if (m_txtLoadingPercent) m_txtLoadingPercent->SetText(BarText);
    // Unscaled time keeps the spinner turning when game time is slowed or stopped. fmod keeps the
    // sign of the angle, so it stays between -360 and 0: -359 minus 2 gives -361, which wraps to
    // -1.
    SpinnerAngle = std::fmod(SpinnerAngle + SpinnerDegreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f);
    if (m_loadingSpinner) m_loadingSpinner->SetLocalEulerAngles({0.0f, 0.0f, SpinnerAngle});
}

void LoadingSceneController::OnDisable() {
    // The flag is set only when Start registered the listeners, so scenes without an action have
    // nothing to remove and a second disable does nothing.
    if (!m_listening) return;
    m_listening = false;
    RemoveListener(this, KSEventID::LoadSongFailed, &LoadingSceneController::LoadingFailed);
    RemoveListener(this, KSEventID::LoadSongSuccess, &LoadingSceneController::LoadingSuccess);
}

void LoadingSceneController::LoadingSuccess(const std::any&) { m_isLoadingDone = true; }

void LoadingSceneController::LoadingFailed(const std::any&) {
    // The wait flag stays true, so clearing this one holds LoadTarget in whichever of its loops it
    // has reached.
    m_isLoadingDone = false;
    IsBarShown = false;
    IsFailedPanelShown = true;
    if (m_objLoading) m_objLoading->SetActive(false);
    if (m_objLoadingFailed) m_objLoadingFailed->SetActive(true);
}

// Bypasses KSSceneManager::LoadScene so that the stored target and action stay as they are; the
// new Start then runs the same action again.
void LoadingSceneController::OnButtonReload() { engine::Engine::Current().scenes().LoadScene(SceneID::LoadingScene); }

// The empty action replaces the stored one, so the trip home does not repeat the action that
// failed.
void LoadingSceneController::OnButtonBack() { KSSceneManager::Instance()->LoadScene(SceneID::MenuHome, {}, true); }

void LoadingSceneController::OnButtonCancelDownload() {
    if (auto& cancel = GameUtils::Hooks().CancelDownloadFile) cancel();
}

void LoadingSceneController::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonReload", this, &LoadingSceneController::OnButtonReload);
    binder.Bind("OnButtonBack", this, &LoadingSceneController::OnButtonBack);
    binder.Bind("OnButtonCancelDownload", this, &LoadingSceneController::OnButtonCancelDownload);
}

void LoadingSceneController::OnLayoutLoaded(engine::Layout& layout) {
    m_objLoading = layout.FindObject("ObjLoading");
    m_imgLoadingPercent = layout.Find<engine::Image>("ImgLoadingPercent");
    m_txtLoadingPercent = layout.Find<engine::Text>("TxtLoadingPercent");
    m_objLoadingFailed = layout.FindObject("ObjLoadingFailed");
    m_imgIconTip = layout.Find<engine::Image>("ImgIconTip");
    m_titleTip = layout.Find<engine::Text>("TxtTitleTip");
    m_titleContent = layout.Find<engine::Text>("TxtContentTip");
    if (engine::GameObject* spinner = layout.FindObjectOptional("LoadingSpinner")) m_loadingSpinner = spinner->transform();
}

}  // namespace ostrivo
