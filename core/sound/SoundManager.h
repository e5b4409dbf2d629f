#pragma once
#include <string>
#include <unordered_map>

#include "core/config/GamePlayType.h"
#include "core/events/SingletonMono.h"
#include "engine/audio/SoundInstance.h"

namespace ostrivo {

// The one front end to the audio engine: fire-and-forget effects, one kept instance per path for
// music and loops, the level music, the button sound with its haptic tick, the sound switch.
class SoundManager : public SingletonMono<SoundManager> {
public:
    static constexpr const char* BUTTON_SOUND = "event:/Master/button_sound";

    SoundManager();
    ~SoundManager() override;

    // The switch is read as soon as the manager exists, so a start-up sound already honours it.
    void InitSingleton() override;
    void Start() override;
    void OnDestroy() override;

    // Reads the sound switch from "sound_status" (on when 1 or never stored). Once.
    void Initialize();
    bool IsSoundOn() const { return m_isSoundOn; }

    // With the switch on, or forced: plays once.
    void PlaySound(const std::string& path, bool forceSound = false);
    // With the switch on, or forced: starts the path's kept instance again, or makes and keeps one.
    void PlaySoundInstance(const std::string& soundPath, bool forceSound = false);
    // Stops the path's kept instance at once and forgets it (whatever the switch says).
    void StopSound(const std::string& path);
    bool HasSoundInstance(const std::string& path) const { return m_dicEventInstance.count(path) != 0; }
    // The four level musics; the home music is left to the home screen.
    void StopSoundBackground();
    // With the music switch on: the level music of the play type and theme.
    void PlaySoundBackground(GamePlayType playType, bool isForceSound = false);
    // The standard button feedback: the haptic tick, then the click.
    void PlayButtonSoundEx();
    // The click alone.
    void PlayButtonSound();
    // Flips and stores the switch; returns the new state. Stops nothing that is playing.
    bool ChangeSoundSetting();

    // What the scene loaders call on the way out of a scene; no song is ever loaded.
    void StopSong();
    bool IsBluethoothConnected() const { return false; }
    void SetAudioSession() {}
    void LoadDataSoundBackground() {}

private:
    bool m_isSoundOn = true;
    std::unordered_map<std::string, engine::SoundInstance> m_dicEventInstance;
    bool m_isInit = false;
};

}  // namespace ostrivo
