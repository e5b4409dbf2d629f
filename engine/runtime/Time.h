#pragma once

namespace engine {

// Frame time. deltaTime and time are scaled by timeScale; the unscaled values and
// realtimeSinceStartup are not. Inside FixedUpdate and the physics step, deltaTime is the fixed
// step.
class Time {
public:
    static float deltaTime();
    static float time();
    static float unscaledDeltaTime();
    static float unscaledTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
};

}  // namespace engine
