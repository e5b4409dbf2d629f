#pragma once
#include <memory>

#include "engine/runtime/EngineModule.h"

namespace engine {

class AudioEngine;

// The running engine's audio. It starts as the recorder on the game's manifest (headless and
// tests); the desktop game puts MixerAudio::CreateDesktop in its place.
class AudioModule : public EngineModule {
public:
    AudioModule();
    ~AudioModule() override;

    AudioEngine& audio();
    void Use(std::unique_ptr<AudioEngine> audio);

    // The audio of the current engine.
    static AudioEngine& Current();

private:
    std::unique_ptr<AudioEngine> m_audio;
};

}  // namespace engine
