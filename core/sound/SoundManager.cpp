/*
 * Plays one-shot effects directly through the audio module and keeps restartable sounds in a map
 * keyed by path. Both play calls obey the sound switch unless forced, while stopping ignores it.
 * Level music goes through the same map after a check of the profile's separate music switch.
 */
#include "core/sound/SoundManager.h"

#include "core/startup/GameManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/sound/SoundsNameConfig.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioModule.h"
#include "engine/storage/Preferences.h"

namespace ostrivo {

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::InitSingleton() { Initialize(); }

void SoundManager::Start() { Initialize(); }

void SoundManager::OnDestroy() {
    if (IsDuplicateInstance()) return;
    // Each instance is stopped and released before the map drops it.
    for (auto& [path, instance] : m_dicEventInstance) {
        instance.Stop();
        instance.Release();
    }
    m_dicEventInstance.clear();
}

void SoundManager::Initialize() {
    if (m_isInit) return;
    // Without a preference store yet the switch stays on and is read again before the first frame.
    const engine::Preferences* prefs = SaveSetting::Prefs();
    if (!prefs) return;
    // Set only once a store was found, so an earlier call that returned above can be retried by
    // Start.
    m_isInit = true;
    // Any stored value other than 1, not just 0, reads as off.
    m_isSoundOn = KSPlayerPrefsDefine::GetInt(*prefs, KSPlayerPrefsDefine::SOUND_STATUS) == 1;
}

void SoundManager::PlaySound(const std::string& path, bool forceSound) {
    if (!m_isSoundOn && !forceSound) return;
    engine::AudioModule::Current().PlayOneShot(path);
}

void SoundManager::PlaySoundInstance(const std::string& soundPath, bool forceSound) {
    // Checked before the lookup, so a muted call creates no instance.
    if (!m_isSoundOn && !forceSound) return;
    auto it = m_dicEventInstance.find(soundPath);
    if (it == m_dicEventInstance.end()) {
        it = m_dicEventInstance.emplace(soundPath, engine::AudioModule::Current().CreateInstance(soundPath)).first;
    }
    it->second.Start();
}

void SoundManager::StopSound(const std::string& path) {
    auto it = m_dicEventInstance.find(path);
    if (it == m_dicEventInstance.end()) return;
    it->second.Stop();
    it->second.Release();
    // Erased last, since the iterator is in use until here; the next PlaySoundInstance for this
    // path makes a new instance.
    m_dicEventInstance.erase(it);
}

void SoundManager::StopSoundBackground() {
    StopSound(SoundsNameConfig::BG_DINO_GAME_SOUND_PATH);
    StopSound(SoundsNameConfig::BG_MAIN_GAME_SOUND_PATH);
    StopSound(SoundsNameConfig::BG_LIMIT_TIME_SOUND_PATH);
    StopSound(SoundsNameConfig::BG_LIMIT_STEP_SOUND_PATH);
}

void SoundManager::PlaySoundBackground(GamePlayType playType, bool isForceSound) {
    ProfileManager& profile = *ProfileManager::Instance();
    // isForceSound overrides the sound switch only; with music off, even a forced call plays
    // nothing.
    if (!profile.IsMusicOn()) return;
    const char* path = nullptr;
    switch (playType) {
        case GamePlayType::Step: path = SoundsNameConfig::BG_LIMIT_STEP_SOUND_PATH; break;
        case GamePlayType::Time: path = SoundsNameConfig::BG_LIMIT_TIME_SOUND_PATH; break;
        case GamePlayType::Normal:
            path = profile.IsUseSpine2D() ? SoundsNameConfig::BG_DINO_GAME_SOUND_PATH
                                          : SoundsNameConfig::BG_MAIN_GAME_SOUND_PATH;
            break;
    }
    // Stays null for a play type without a case above, which then plays nothing.
    if (path) PlaySoundInstance(path, isForceSound);
}

void SoundManager::PlayButtonSoundEx() {
    // Runs whatever the sound switch says; only the click below depends on it.
    GameManager::Instance()->OntriggerButton();
    PlaySound(BUTTON_SOUND, false);
}

void SoundManager::PlayButtonSound() { PlaySound(BUTTON_SOUND, false); }

bool SoundManager::ChangeSoundSetting() {
    m_isSoundOn = !m_isSoundOn;
    if (engine::Preferences* prefs = SaveSetting::Prefs()) {
        prefs->SetInt(KSPlayerPrefsDefine::SOUND_STATUS, m_isSoundOn ? 1 : 0);
    }
    return m_isSoundOn;
}

void SoundManager::StopSong() { Initialize(); }

}  // namespace ostrivo
