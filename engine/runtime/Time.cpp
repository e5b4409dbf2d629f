/*
 * Gives static access to the clock of the current engine, asked for anew on each call. During a
 * fixed step, deltaTime, time and timeAsDouble switch to the fixed clock, so the same game code
 * can run in both kinds of step; the other readings do not switch.
 */
#include "engine/runtime/Time.h"

#include "engine/runtime/Engine.h"

namespace engine {
namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
// Keeps the precision that the float version loses: from 16384 s on, neighbouring floats are about
// 0.002 s apart.
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
double Time::realtimeAsDouble() { return T().realtime; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return T().frameCount; }

}  // namespace engine
