#pragma once
#include <memory>

#include "engine/runtime/EngineModule.h"

namespace engine {

class AudioEngine;
class DeferredAudio;

// The running engine's audio. It starts as the recorder on the game's manifest (headless and
// tests); the desktop game puts the mixer in its place, opened off the first frame.
class AudioModule : public EngineModule {
public:
    AudioModule();
    ~AudioModule() override;

    AudioEngine& audio();
    void Use(std::unique_ptr<AudioEngine> audio);
    // Audio whose device is still opening hands over here, at the end of a frame, once it is open.
    void OnEndOfFrame() override;

    // The audio of the current engine.
    static AudioEngine& Current();

private:
    std::unique_ptr<AudioEngine> m_audio;
    DeferredAudio* m_deferred = nullptr;
};

}  // namespace engine
