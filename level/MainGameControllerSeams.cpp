#include "level/MainGameControllerSeams.h"

#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/services/AnalyticsService.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"

namespace ostrivo {
namespace {

// Until the scene's popup manager is installed: says what would have opened.
class LoggingPopups final : public LevelPopups {
public:
    void CloseNewestPopUp() override {}
    LevelEndGameDialog* OpenEndGame(bool) override {
        engine::Log::Warning("level: no popup manager to open UI/UI_Popup_EndGame");
        return nullptr;
    }
    void OpenTimeUp() override { engine::Log::Warning("level: no popup manager to open UI/UI_PopUp_Time_Up"); }
    void OpenRateUs() override { engine::Log::Warning("level: no popup manager to open UI/UI_PopUp_RateUs"); }
    void OpenUseBooster(int) override {
        engine::Log::Warning("level: no popup manager to open UI/UI_Popup_Use_Booster");
    }
};

LoggingPopups g_loggingPopups;
LevelServices g_standInServices;
LevelPopups* g_popups = nullptr;
LevelServices* g_services = nullptr;

}  // namespace

void LevelServices::PlaySound(const std::string& path) {
    if (!engine::Engine::TryCurrent()) return;
    engine::AudioModule::Current().PlayOneShot(path);
}

void LevelServices::OnTriggerVibration() { GameManager::Instance()->OnTriggerVibration(); }

void LevelServices::PlayButtonSoundEx() {
    GameManager::Instance()->OntriggerButton();
    PlaySound("event:/Master/button_sound");
}

void LevelServices::LogEvent(const std::string& name, const Params& params) {
    TrackingManager::Parameters parameters;
    for (const auto& [key, value] : params) parameters.push_back({key, value});
    TrackingManager::Instance()->LogEvent(name, std::move(parameters));
}

void LevelServices::LogAccumulatedEvent(const std::string& name, const Params& params) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : params) {
        pairs.push_back(key);
        pairs.push_back(value);
    }
    TrackingManager::Instance()->LogEventAccumulated(name, pairs);
}

void LevelServices::LogLevelStart(int level) { TrackingManager::Instance()->LogLevelStart(level); }
void LevelServices::LogLevelCompleted(int level) { TrackingManager::Instance()->LogLevelCompleted(level); }
void LevelServices::CountGamePlayAds() { AdsManager::Instance()->CountGamePlayAds += 1; }

LevelPopups& LevelSeams::Popups() { return g_popups ? *g_popups : g_loggingPopups; }
LevelServices& LevelSeams::Services() { return g_services ? *g_services : g_standInServices; }
void LevelSeams::SetPopups(LevelPopups* popups) { g_popups = popups; }
void LevelSeams::SetServices(LevelServices* services) { g_services = services; }

}  // namespace ostrivo
