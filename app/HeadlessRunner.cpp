#include "app/HeadlessRunner.h"

#include <cmath>

#include "app/GameScenes.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SceneManager.h"

namespace ostrivo {

HeadlessRunner::HeadlessRunner(HeadlessOptions options)
    : m_options(std::move(options)), m_engine(std::make_unique<engine::Engine>()) {
    engine::Random::InitState(m_options.seed);
    engine::Engine& e = *m_engine;
    e.scenes().AddActiveSceneChanged([this, &e](engine::SceneInfo, engine::SceneInfo to) {
        m_sceneTrace.push_back({to.buildIndex, to.name, e.time().time});
    });
}

HeadlessRunner::~HeadlessRunner() = default;

void HeadlessRunner::Boot() {
    RegisterGameScenes(*m_engine, GameContext{m_options.dataDir, /*headless=*/true});
    m_engine->scenes().LoadSceneNow(0);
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
    for (const auto& [key, value] : m_extra) out[key] = value();
    return out;
}

}  // namespace ostrivo
