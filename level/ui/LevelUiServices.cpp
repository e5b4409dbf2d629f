#include "level/ui/LevelUiServices.h"

#include "core/BoatAchievementManager.h"
#include "core/GameUtils.h"
#include "core/KSPlayerPrefsDefine.h"
#include "core/KSSceneManager.h"
#include "core/ProfileManager.h"
#include "core/SaveSetting.h"
#include "core/SceneID.h"
#include "engine/platform/Haptics.h"
#include "engine/runtime/Log.h"
#include "level/MainGameControllerSeams.h"

namespace ostrivo {
namespace {

const char* BoosterName(TypeBoosterIngame type) {
    switch (type) {
        case TypeBoosterIngame::AddSlot: return "AddSlot";
        case TypeBoosterIngame::Shuffle: return "Shuffle";
        case TypeBoosterIngame::Remove: return "Remove";
        case TypeBoosterIngame::Revival: return "Revival";
        case TypeBoosterIngame::AddTime: return "AddTime";
        case TypeBoosterIngame::Coin: return "Coin";
    }
    return "Unknown";
}

bool VibrationOn() {
    const engine::Preferences* prefs = SaveSetting::Prefs();
    return !prefs || KSPlayerPrefsDefine::GetInt(*prefs, KSPlayerPrefsDefine::VIBRATION_STATUS) != 0;
}

LevelUiServices g_standIn;
LevelUiServices* g_services = nullptr;

}  // namespace

bool LevelUiServices::ShowInterstitialAdsBoat(const std::string& placement) {
    engine::Log::Info("ads: no interstitial to show" + (placement.empty() ? std::string() : " for " + placement));
    return false;
}

void LevelUiServices::ViewRewardedVideo(Action /*success*/, Action failure, const std::string& placement,
                                        bool showAdsNotAvailable) {
    engine::Log::Info("ads: no rewarded ad for " + placement + (showAdsNotAvailable ? " (not available)" : ""));
    if (failure) failure();
}

void LevelUiServices::ShowBanner() { engine::Log::Info("ads: no banner to show"); }

void LevelUiServices::HideBanner() {}

void LevelUiServices::ResizeBoard() {}

void LevelUiServices::LogCheckpoint(int index) {
    engine::Log::Info("analytics: checkpoint " + std::to_string(index));
}

void LevelUiServices::LogLevelFail(int level) { engine::Log::Info("analytics: level fail " + std::to_string(level)); }

void LevelUiServices::LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) {
    engine::Log::Info("analytics: booster earn " + std::string(BoosterName(type)) + " " + std::to_string(value) + " " +
                      source + " level " + std::to_string(ProfileManager::Instance()->Level() + levelOffset));
}

void LevelUiServices::LogBoosterSpend(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) {
    engine::Log::Info("analytics: booster spend " + std::string(BoosterName(type)) + " " + std::to_string(value) + " " +
                      source + " level " + std::to_string(ProfileManager::Instance()->Level() + levelOffset));
}

engine::Task<LevelUiServices::ScoreResult> LevelUiServices::UpdateScore(int /*score*/, std::string leaderboardId) {
    engine::Log::Info("[Nakama] UpdateScore " + leaderboardId + ": client not initialised");
    co_return ScoreResult{-1, -1};
}

void LevelUiServices::LogAchievement(std::string_view id, int value, bool saveData) {
    BoatAchievementManager::Instance()->LogAchievement(id, value, saveData);
}

void LevelUiServices::LogAchievementDailySequence(std::string_view id, int value, bool saveData) {
    BoatAchievementManager::Instance()->LogAchievementDailySequence(id, value, saveData);
}

// Nothing here keeps looping instances: the one that would be stopped was never started.
void LevelUiServices::StopSound(const std::string& /*path*/) {}

void LevelUiServices::PlaySoundBackground(GamePlayType playType, bool /*isForceSound*/) {
    engine::Log::Info("sound: level music for play type " + std::to_string(static_cast<int>(playType)));
}

void LevelUiServices::StopSoundBackground() {}

void LevelUiServices::PlayButtonSound() { LevelSeams::Services().PlaySound("event:/Master/button_sound"); }

void LevelUiServices::OntriggerButton() {
    if (VibrationOn()) engine::Haptics::PlayConstant(0.8f, 1.0f, 0.007f);
}

void LevelUiServices::LoadHomeScene() { KSSceneManager::Instance()->LoadScene(SceneID::MenuHome, {}, true); }

void LevelUiServices::LoadMiniGame() { GameUtils::LoadMiniGame(); }

void LevelUiServices::StartRemoveSequence() { engine::Log::Info("level: the remove booster is not in this build"); }

void LevelUiServices::OpenBuyBooster(TypeBoosterIngame type) {
    engine::Log::Info(std::string("level: no buy-booster dialog in this build for ") + BoosterName(type));
}

LevelUiServices& LevelUiSeams::Services() { return g_services ? *g_services : g_standIn; }

void LevelUiSeams::SetServices(LevelUiServices* services) { g_services = services; }

}  // namespace ostrivo
