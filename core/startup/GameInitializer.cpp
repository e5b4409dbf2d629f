/*
 * Runs the start-up scene: it loads the profile, then waits step by step for what the next scene
 * needs while a loading bar is drawn. Start launches two independent flows, IEStartGame, which
 * ends by activating the next scene, and FetchProfile, which only brings the server's avatar id up
 * to date. IEStartGame awaits the smaller coroutines in order; the remote configuration wait and
 * the ad wait add to the same m_timeWaiting. The flows set CurrentPercentLoadGame and LateUpdate
 * turns it into widgets, so progress and drawing meet only in that field.
 */
#include "core/startup/GameInitializer.h"

#include <charconv>
#include <map>

#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/config/KSGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "core/startup/SceneID.h"
#include "core/profile/UserDataModel.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "services/TrackingEventName.h"

namespace ostrivo {
namespace {

// An unset hook reads as not initialized, so the wait in FetchProfile runs out instead of calling
// an empty function.
bool GameServerInitialized() {
    const auto& hook = GameUtils::Hooks().IsGameServerInitialized;
    return hook && hook();
}

bool GameServerHasAccount() {
    const auto& hook = GameUtils::Hooks().HasGameServerAccount;
    return hook && hook();
}

// "" reads as 0; text that is not a whole number never matches a profile's id.
std::optional<int> ParseAvatarId(const std::string& text) {
    if (text.empty()) return 0;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so 12x would pass as 12 without
    // the end check. A number too large for int is refused through ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::shared_ptr<engine::AsyncOperation> LoadHeldBack(int buildIndex) {
    std::shared_ptr<engine::AsyncOperation> load = engine::Engine::Current().scenes().LoadSceneAsync(buildIndex);
    // Keeps the loaded scene from replacing this one until ActivateWhenLoaded allows it.
    if (load) load->SetAllowSceneActivation(false);
    return load;
}

}  // namespace

void GameInitializer::Start() {
    CurrentPercentLoadGame = 25;
    // The save is read before anything else touches the data folder: one that exists and cannot
    // be read stops the game here, with everything left as it was, for the program to report.
    ProfileManager& profile = *ProfileManager::Instance();
    if (profile.LastLoad() == ProfileManager::LoadOutcome::NotLoaded) profile.LoadUserData();
    if (profile.IsSaveUnreadable()) {
        engine::Log::Error("[GameInitializer] start-up stopped: " + profile.LoadProblem());
        return;
    }
    GameManager::Instance()->Initialize();
    profile.BoatInitialize();
    StartCoroutine(IEStartGame());
    // Not awaited by anything: a failure is logged by the task and costs only the avatar update.
    m_fetchProfile = FetchProfile();
}

void GameInitializer::LateUpdate() {
    // The download progress is a fraction and the stored value already a percentage, hence the
    // factor of 100 on one side only.
    SetupPercent(m_isShowDownloadPercent ? GameUtils::SoundDownloadProgress() * 100.0f
                                         : static_cast<float>(CurrentPercentLoadGame));
    DisplayTxtLoading();
}

engine::Task<> GameInitializer::FetchProfile() {
    ProfileManager& profile = *ProfileManager::Instance();
    UserDataModel& data = profile.UserData();
    // An id of -1 marks a profile without an avatar. This comes before the server waits, so the
    // player gets one even if the server never answers.
    if (data.AvatarID == -1) {
        data.GetRandomAvatar();
        profile.SaveLocalUserData(false);
    }
    double since = engine::Time::realtimeAsDouble();
    while (!GameServerInitialized()) {
        if (engine::Time::realtimeAsDouble() - since > kGameServerWait) co_return;
        co_await engine::NextFrame();
    }
    // The clock restarts, so each wait has its own 5 seconds and the task can take about 10 before
    // giving up.
    since = engine::Time::realtimeAsDouble();
    while (!GameServerHasAccount()) {
        if (engine::Time::realtimeAsDouble() - since > kGameServerWait) co_return;
        co_await engine::NextFrame();
    }
    const auto& getMetadata = GameUtils::Hooks().GetUserMetadata;
    std::map<std::string, std::string> metadata = getMetadata ? getMetadata() : std::map<std::string, std::string>{};
    // The profile is the source of truth; the server's value is never copied back.
    const int avatar = ProfileManager::Instance()->UserData().AvatarID;
    const auto entry = metadata.find("avatar_id");
    // A missing entry, another number or unreadable text leads to an update. With avatar 12, a
    // stored 12 sends nothing, while 12x parses to no value, differs from 12 and is overwritten.
    if (entry == metadata.end() || ParseAvatarId(entry->second) != avatar) {
        if (auto& update = GameUtils::Hooks().UpdateUserMetadata) update({{"avatar_id", std::to_string(avatar)}});
    }
}

engine::Coroutine GameInitializer::IEStartGame() {
    GameUtils::LogEventAccumulated(TrackingEventName::GAME_OPEN);
    // The save, not the preferences, says who the player is: lost preferences cost settings,
    // never progress.
    const bool firstLaunch = ProfileManager::Instance()->IsNewRecord();
    std::shared_ptr<engine::AsyncOperation> load;
    if (!firstLaunch) {
        co_await IEWaitConsentCheck();
        co_await IEWaitRemoteConfig();
        co_await IEShowAppOpenAds();
        co_await engine::WaitForSeconds(2.0);
        GameManager::Instance()->RemoteConfigData().ApplyStartupOverride();
        load = LoadHeldBack(SceneID::MenuHome);
        // Runs while the scene is still held back, so the shop lists are loaded before home can
        // become active.
        GameManager::Instance()->LoadListsItemShopData();
    } else {
        // Called before the first wait, so it already applies while the waits below let other code
        // run.
        ProfileManager::Instance()->HoldNewRecordUntilSetUp();
        CurrentPercentLoadGame = 60;
        co_await IEWaitConsentCheck();
        co_await IEWaitRemoteConfig();
        GameManager::Instance()->LoadListsItemShopData();
        // Set up after the remote configuration wait and before MarkFirstLaunchDone, which writes
        // the profile to disk.
        ProfileManager::Instance()->ConfigNewUser();
        GameUtils::LogEventAccumulated(TrackingEventName::FIRST_GAME_OPEN);
        MarkFirstLaunchDone();
        co_await engine::WaitForSeconds(2.0);
        GameManager::Instance()->RemoteConfigData().ApplyStartupOverride();
        load = LoadHeldBack(SceneID::MainGame);
    }
    if (load) co_await ActivateWhenLoaded(std::move(load));
}

void GameInitializer::MarkFirstLaunchDone() {
    if (!ProfileManager::Instance()->FlushPendingSave()) {
        // Without a saved starter profile the next launch must start a new player again.
        engine::Log::Error("[GameInitializer] the starter profile was not saved; first launch stays pending");
        return;
    }
    // This preference does not choose the path in IEStartGame, which asks the profile, so missing
    // preferences do not repeat the first launch.
    if (engine::Preferences* prefs = SaveSetting::Prefs()) prefs->SetInt(KSPlayerPrefsDefine::FIRST_TIME_JOIN_GAME, 1);
}

engine::Coroutine GameInitializer::ActivateWhenLoaded(std::shared_ptr<engine::AsyncOperation> load) {
    while (!load->isDone()) {
        // Activation is allowed from 0.9 on and not at isDone, because the load was started with
        // activation off and this loop is what lifts it. Later passes set the same values again.
        if (load->progress() >= 0.9f) {
            CurrentPercentLoadGame = 90;
            load->SetAllowSceneActivation(true);
            co_await engine::EndOfFrame();
        }
        co_await engine::EndOfFrame();
    }
}

engine::Coroutine GameInitializer::IEWaitConsentCheck() {
    // Waits at least one poll even if consent is already given, and has no time limit, unlike the
    // other two waits. Its time is not added to m_timeWaiting.
    do {
        co_await engine::WaitForSeconds(kConsentPoll);
    } while (!GameUtils::IsConsentCompleted());
}

engine::Coroutine GameInitializer::IEWaitRemoteConfig() {
    const KSGameConfig& config = *KSGameConfig::Instance();
    if (!config.IsWaitRemoteConfigLoaded) {
        co_await engine::NextFrame();
        co_return;
    }
    const float limit = config.TimeWaitLoadRemoteConfig;
    while (true) {
        co_await engine::WaitForSeconds(kPoll);
        m_timeWaiting += kPoll;
        // Tested before the limit, so a configuration arriving in the last poll still counts. With
        // a limit of 0.5 the sums are 0.2, 0.4 and 0.6, and the third poll ends the wait.
        if (GameUtils::IsLoadRemoteCompleted()) co_return;
        if (m_timeWaiting >= limit) co_return;
    }
}

engine::Coroutine GameInitializer::IEShowAppOpenAds() {
    if (!GameManager::Instance()->RemoteConfigData().AppOpenEnableGameOpen) {
        co_await engine::NextFrame();
        co_return;
    }
    while (true) {
        co_await engine::WaitForSeconds(kPoll);
        // Continues from the configuration wait: if that took about 4 seconds, about 6 remain
        // here. Even with the limit already passed, one poll is made and an ad loaded by then is
        // shown.
        m_timeWaiting += kPoll;
        if (GameUtils::IsAppOpenAdsLoaded()) {
            // The coroutine returns without waiting for the ad to close.
            GameUtils::ShowAppOpenAds();
            co_return;
        }
        if (m_timeWaiting > kAppOpenLimit) co_return;
    }
}

void GameInitializer::OnLayoutLoaded(engine::Layout& layout) {
    m_txtLoading = layout.Find<engine::Text>("TxtLoading");
    m_txtLoadingPercent = layout.Find<engine::Text>("TxtLoadingPercent");
    m_imgLoadingPercent = layout.Find<engine::Image>("ImgLoadingPercent");
    m_canvas = layout.root()->GetComponent<engine::Canvas>();
}

void GameInitializer::SetupPercent(float percent) {
    LoadingFill = percent / 100.0f;
    // The cast drops the fraction, so 99.9 shows as 99 while the fill is 0.999. The fields are set
    // even when the widgets are missing.
    LoadingPercentText = std::to_string(static_cast<int>(percent)) + OstrivoConfig::TextPercent;
    if (m_imgLoadingPercent) m_imgLoadingPercent->SetFillAmount(LoadingFill);
    if (m_txtLoadingPercent) m_txtLoadingPercent->SetText(LoadingPercentText);
}

void GameInitializer::DisplayTxtLoading() {
    // The countdown starts at 0, so the first call writes the text at once. The index is raised
    // before use, which makes the first text two dots, then three, then one, with m_dotStep
    // seconds between changes.
    if (m_detalTimeDot <= 0) {
        m_detalTimeDot = m_dotStep;
        ++m_indexDot;
        static constexpr const char* kDots[] = {".", "..", "..."};
        LoadingText = std::string(OstrivoConfig::TextLoading) + kDots[m_indexDot % 3];
        if (m_txtLoading) m_txtLoading->SetText(LoadingText);
    } else {
        m_detalTimeDot -= engine::Time::deltaTime();
    }
}

}  // namespace ostrivo
