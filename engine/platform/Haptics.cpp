/*
 * Keeps a list of the vibrations asked for instead of playing them. The Play calls and Stop pass
 * through Record, which stamps the time and appends. The list is shared by the whole process, and
 * g_mutex guards it in Record, Recorded and ClearRecorded.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>
#include <mutex>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::vector<HapticRecord> g_records;
constexpr std::size_t kKept = 4096;  // a long desktop session buzzes on every tap

// How each preset feels on a phone: one buzz of this length and strength.
struct PresetFeel {
    float duration;
    float amplitude;
};
PresetFeel Feel(HapticPreset p) {
    switch (p) {
        case HapticPreset::Selection: return {0.01f, 0.3f};
        case HapticPreset::Success: return {0.05f, 0.6f};
        case HapticPreset::Warning: return {0.08f, 0.7f};
        case HapticPreset::Failure: return {0.12f, 0.9f};
        case HapticPreset::LightImpact: return {0.02f, 0.4f};
        case HapticPreset::MediumImpact: return {0.03f, 0.6f};
        case HapticPreset::HeavyImpact: return {0.04f, 1.0f};
        case HapticPreset::RigidImpact: return {0.015f, 0.8f};
        case HapticPreset::SoftImpact: return {0.03f, 0.3f};
    }
    // Reached only by a value outside the enumerators, as a cast can make: no length and no
    // strength.
    return {0, 0};
}

void Record(HapticRecord record) {
    if (Engine* engine = Engine::TryCurrent()) record.time = engine->time().realtime;
    std::lock_guard lock(g_mutex);
    // The older half goes in one erase, so the remaining records are shifted once per 2048
    // additions and not at each one. At 4096 records the first 2048 are dropped, and the new one
    // makes 2049.
    if (g_records.size() >= kKept) g_records.erase(g_records.begin(), g_records.begin() + kKept / 2);
    g_records.push_back(std::move(record));
}

}  // namespace

const char* Haptics::PresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return "Selection";
        case HapticPreset::Success: return "Success";
        case HapticPreset::Warning: return "Warning";
        case HapticPreset::Failure: return "Failure";
        case HapticPreset::LightImpact: return "LightImpact";
        case HapticPreset::MediumImpact: return "MediumImpact";
        case HapticPreset::HeavyImpact: return "HeavyImpact";
        case HapticPreset::RigidImpact: return "RigidImpact";
        case HapticPreset::SoftImpact: return "SoftImpact";
    }
    return "?";
}

void Haptics::PlayPreset(HapticPreset preset) {
    const PresetFeel feel = Feel(preset);
    Record({PresetName(preset), {feel.duration}, feel.amplitude, 0, 0});
}

void Haptics::PlayPreset(int preset) {
    // Relies on Selection staying the first enumerator and SoftImpact the last: 8 is SoftImpact, 9
    // and -1 are refused.
    if (preset < static_cast<int>(HapticPreset::Selection) || preset > static_cast<int>(HapticPreset::SoftImpact)) {
        Log::Warning("haptics: no preset " + std::to_string(preset));
        return;
    }
    PlayPreset(static_cast<HapticPreset>(preset));
}

void Haptics::PlayConstant(float amplitude, float frequency, float duration) {
    Record({"Constant", {std::max(0.0f, duration)}, std::clamp(amplitude, 0.0f, 1.0f), std::clamp(frequency, 0.0f, 1.0f), 0});
}

void Haptics::PlayPattern(std::vector<float> durations, float amplitude) {
    // A negative time becomes 0 and keeps its place, since removing it would swap on and off for
    // the rest: {0.1, -0.2, 0.3} becomes {0.1, 0, 0.3}.
    for (float& d : durations) d = std::max(0.0f, d);
    Record({"Pattern", std::move(durations), std::clamp(amplitude, 0.0f, 1.0f), 0, 0});
}

void Haptics::Stop() { Record({"Stop", {}, 0, 0, 0}); }

std::vector<HapticRecord> Haptics::Recorded() {
    std::lock_guard lock(g_mutex);
    return g_records;
}

void Haptics::ClearRecorded() {
    std::lock_guard lock(g_mutex);
    g_records.clear();
}

}  // namespace engine
