#pragma once
#include <vector>

#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Input.h"

namespace engine {

// Input for headless runs: events fed at given game times (the first frame at or after the time).
class ScriptedInput : public EngineModule {
public:
    void At(double gameTime, InputEvent event);
    void Tap(double gameTime, glm::vec2 position);
    std::size_t Remaining() const { return m_events.size() - m_next; }
    void OnInput() override;

private:
    struct Timed {
        double time;
        InputEvent event;
    };
    std::vector<Timed> m_events;  // kept sorted by time, stable for equal times
    std::size_t m_next = 0;
};

}  // namespace engine
