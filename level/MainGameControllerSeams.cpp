#include "level/MainGameControllerSeams.h"

#include "core/KSPlayerPrefsDefine.h"
#include "core/SaveSetting.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioModule.h"
#include "engine/platform/Haptics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

namespace ostrivo {
namespace {

std::string Describe(const std::string& name, const LevelServices::Params& params) {
    std::string text = name;
    for (const auto& [key, value] : params) text += " " + key + "=" + value;
    return text;
}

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

void LevelServices::OnTriggerVibration() {
    const engine::Preferences* prefs = SaveSetting::Prefs();
    if (prefs && KSPlayerPrefsDefine::GetInt(*prefs, KSPlayerPrefsDefine::VIBRATION_STATUS) == 0) return;
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
}

void LevelServices::PlayButtonSoundEx() {
    const engine::Preferences* prefs = SaveSetting::Prefs();
    if (!prefs || KSPlayerPrefsDefine::GetInt(*prefs, KSPlayerPrefsDefine::VIBRATION_STATUS) != 0) {
        engine::Haptics::PlayConstant(0.8f, 1.0f, 0.007f);
    }
    PlaySound("event:/Master/button_sound");
}

void LevelServices::LogEvent(const std::string& name, const Params& params) {
    engine::Log::Info("analytics: " + Describe(name, params));
}

void LevelServices::LogAccumulatedEvent(const std::string& name, const Params& params) {
    engine::Log::Info("analytics (accumulated): " + Describe(name, params));
}

void LevelServices::LogLevelStart(int level) { engine::Log::Info("analytics: level start " + std::to_string(level)); }

void LevelServices::LogLevelCompleted(int level) {
    engine::Log::Info("analytics: level completed " + std::to_string(level));
}

LevelPopups& LevelSeams::Popups() { return g_popups ? *g_popups : g_loggingPopups; }
LevelServices& LevelSeams::Services() { return g_services ? *g_services : g_standInServices; }
void LevelSeams::SetPopups(LevelPopups* popups) { g_popups = popups; }
void LevelSeams::SetServices(LevelServices* services) { g_services = services; }

}  // namespace ostrivo
