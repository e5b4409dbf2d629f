/*
 * Applies the start-up switches to the running game: frame rate, screen sleep, log level and debug
 * settings. Awake runs the steps in order, and the debug settings load last because SetupDebugMode
 * may first switch debug mode off. The getters combine IsDebugMode with DebugConfig, so they give
 * false or empty when either is absent.
 */
#include "core/config/KSGameConfig.h"

#include <algorithm>

#include "core/data/GameDataFilePath.h"
#include "core/config/KSDebugDataModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/storage/EncryptedFileStore.h"

namespace ostrivo {

// Defined here, where KSDebugDataModel is complete, because the unique_ptr member needs the full
// type to delete it.
KSGameConfig::KSGameConfig() = default;
KSGameConfig::KSGameConfig(KSGameConfigSettings settings) : KSGameConfigSettings(std::move(settings)) {}
KSGameConfig::~KSGameConfig() = default;

KSGameConfig::BuildFlavour KSGameConfig::ThisBuild() {
    BuildFlavour flavour;
#ifdef OSTRIVO_DEBUG_TOOLS
    flavour.debugTools = true;
#endif
#ifdef NDEBUG
    flavour.release = true;
#endif
    return flavour;
}

void KSGameConfig::Awake() {
    SingletonMono<KSGameConfig>::Awake();
    // A second instance stops here, so it neither sets the frame rate and log level nor reads and
    // rewrites the debug file.
    if (IsDuplicateInstance()) return;
    FixFPSIssue();
    engine::Screen::SetNeverSleep(true);
    SetupDebugMode();
    LoadCachedDebug();
}

void KSGameConfig::FixFPSIssue() { engine::Screen::SetTargetFrameRate(std::max(engine::Screen::refreshRate(), 60)); }

void KSGameConfig::SetupScreen() { engine::Screen::SetNeverSleep(true); }

void KSGameConfig::SetupDebugMode(BuildFlavour flavour) {
    // Only ever switches debug mode off: with the debug tools the configured value stands.
    if (!flavour.debugTools) IsDebugMode = false;
    engine::Log::SetMinLevel(flavour.MinLogLevel());
}

void KSGameConfig::LoadCachedDebug() {
    if (!IsDebugMode) return;
    DebugConfig = std::make_unique<KSDebugDataModel>();
    engine::EncryptedFileStore* store = SaveSetting();
    if (!store) {
        engine::Log::Warning("[KSGameConfig] no file store; debug settings start from defaults and are not kept");
        return;
    }
    // Parses into a throwaway record, so judging a text never leaves DebugConfig half filled.
    const auto parses = [](std::string_view text) {
        KSDebugDataModel probe;
        return engine::FromJsonText(text, probe);
    };
    const engine::EncryptedFileStore::ReadResult read = store->Read(GameDataFilePath::DEBUG_DATA, parses);
    switch (read.status) {
        case engine::EncryptedFileStore::ReadStatus::Ok:
            engine::FromJsonText(read.text, *DebugConfig);
            break;
        case engine::EncryptedFileStore::ReadStatus::Missing:
            break;
        case engine::EncryptedFileStore::ReadStatus::Corrupt:
            // The store has kept the unreadable copies aside; start again from defaults.
            engine::Log::Warning("[KSGameConfig] debug settings could not be read; starting from defaults");
            store->Delete(GameDataFilePath::DEBUG_DATA);
            break;
        case engine::EncryptedFileStore::ReadStatus::Failed:
            // Nothing is known about the file: leave it for the next run.
            engine::Log::Error("[KSGameConfig] debug settings could not be read; using defaults for this run");
            // Returning skips the write below, which would replace a file that may still be good
            // with defaults.
            return;
    }
    // Reached after Ok, Missing and Corrupt, so a first run also creates the file from defaults.
    if (!store->Write(GameDataFilePath::DEBUG_DATA, engine::ToJsonText(*DebugConfig))) {
        engine::Log::Error("[KSGameConfig] debug settings could not be written");
    }
}

bool KSGameConfig::IsSkipAds() const { return IsDebugMode && DebugConfig && DebugConfig->IsSkipAds; }

std::string KSGameConfig::DebugCountry() const {
    if (!IsDebugMode || !DebugConfig) return {};
    return DebugConfig->CurrentCountry;
}

engine::EncryptedFileStore* KSGameConfig::SaveSetting() { return ostrivo::SaveSetting::Store(); }

}  // namespace ostrivo
