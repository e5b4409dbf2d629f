#pragma once
#include <string>
#include <vector>

namespace engine {

// The feedback kinds a phone offers, in their fixed numbering (the game passes them as numbers).
enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

// One vibration asked for: a preset by name, a constant buzz, a pattern of durations, or a stop.
struct HapticRecord {
    std::string pattern;            // "LightImpact" ..., "Constant", "Pattern" or "Stop"
    std::vector<float> durations;   // seconds: the buzz, or on/off/on... for a pattern
    float amplitude = 0;            // 0..1
    float frequency = 0;            // 0..1 (constant buzz)
    double time = 0;                // the engine's real time, 0 with no engine
};

// Vibration. A desktop has no motor, so every call is only recorded (tests read the record).
class Haptics {
public:
    static void PlayPreset(HapticPreset preset);
    // The preset of that number; an unknown number is logged and ignored.
    static void PlayPreset(int preset);
    static void PlayConstant(float amplitude, float frequency, float duration);
    // Alternating on and off times in seconds, starting with on.
    static void PlayPattern(std::vector<float> durations, float amplitude);
    static void Stop();

    static const char* PresetName(HapticPreset preset);
    static std::vector<HapticRecord> Recorded();
    static void ClearRecorded();
};

}  // namespace engine
