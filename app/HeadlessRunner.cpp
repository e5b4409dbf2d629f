/*
 * Drives an engine with a fixed frame length and no window, and collects the results as JSON. The
 * constructor seeds the random numbers and starts recording scene changes; Prepare sets up the
 * modules and registers the demo or the game's scenes; Boot then opens scene 0. RunFrames and
 * Screenshot move the same clock on, and Summary joins the engine's state with the fields added as
 * callbacks.
 */
#include "app/HeadlessRunner.h"

#include <cmath>

#include "app/DemoScene.h"
#include "app/GameScenes.h"
#include "app/ServiceWiring.h"
#include "engine/platform/HeadlessRenderer.h"
#include "engine/platform/SignalWatcher.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SceneManager.h"

namespace ostrivo {

HeadlessRunner::HeadlessRunner(HeadlessOptions options)
    : m_options(std::move(options)), m_engine(std::make_unique<engine::Engine>()) {
    // Seeded before a scene can draw a number, so the same seed gives the same sequence from the
    // first scene on.
    engine::Random::InitState(m_options.seed);
    engine::Engine& e = *m_engine;
    // Hooked up before the first load, so the trace includes the opening scene.
    e.scenes().AddActiveSceneChanged([this, &e](engine::SceneInfo, engine::SceneInfo to) {
        m_sceneTrace.push_back({to.buildIndex, to.name, e.time().time});
    });
}

HeadlessRunner::~HeadlessRunner() = default;

bool HeadlessRunner::Boot(std::string* error) {
    if (!Prepare(error)) return false;
    m_engine->scenes().LoadSceneNow(0);
    return true;
}

bool HeadlessRunner::Prepare(std::string* error) {
    m_engine->Module<engine::SignalWatcher>();
    m_engine->Module<engine::HeadlessRenderer>();
    if (m_options.demo) {
        m_engine->scenes().Register(0, "Demo", [] { BuildDemoScene(); });
    } else {
        std::string problem;
        // On failure no scene has been registered yet, so the caller must not go on to load one.
        if (!WireGameServices(m_options.dataDir, m_options.servicesScenario, problem, m_options.launchedFromNotification,
                              m_options.debugMode)) {
            if (error) *error = problem;
            return false;
        }
        RegisterGameScenes(*m_engine, GameContext{m_options.dataDir, /*headless=*/true});
        AddSummaryField("profile", GameProfileSummary);
    }
    return true;
}

bool HeadlessRunner::Screenshot(const std::filesystem::path& file) {
    bool written = false;
    // The callback sets the local flag during the tick below; if it does not run in that tick, the
    // result stays false. The tick also moves game time on by one frame.
    m_engine->Module<engine::HeadlessRenderer>().RequestScreenshot(file.string(), [&](bool ok) { written = ok; });
    m_engine->Tick(m_options.frameLength);
    return written;
}

void HeadlessRunner::RunFrames(int frames) { m_engine->RunFrames(frames, m_options.frameLength); }

void HeadlessRunner::AddSummaryField(std::string key, std::function<nlohmann::ordered_json()> value) {
    m_extra.emplace_back(std::move(key), std::move(value));
}

nlohmann::ordered_json HeadlessRunner::Summary() const {
    nlohmann::ordered_json out;
    const engine::TimeState& t = m_engine->time();
    out["frames"] = t.frameCount;
    out["time"] = std::round(t.time * 1e6) / 1e6;  // sums of 1/60 s are not exact
    const engine::SceneInfo active = m_engine->scenes().GetActiveScene();
    out["scene"] = {{"index", active.buildIndex}, {"name", active.name}};
    nlohmann::ordered_json trace = nlohmann::ordered_json::array();
    for (const SceneVisit& v : m_sceneTrace) trace.push_back({{"index", v.index}, {"name", v.name}, {"time", v.time}});
    out["sceneTrace"] = std::move(trace);
    // The callbacks run now, not when they were added, so they report the state at the end of the
    // run. A key already in the summary has its value replaced.
    for (const auto& [key, value] : m_extra) out[key] = value();
    return out;
}

}  // namespace ostrivo
