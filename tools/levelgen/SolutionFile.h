#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/SharkPatrol.h"

namespace ostrivo::levelgen {

// "<map>.solution.json" beside each shipped map: a JSON object whose "taps" array is the exit
// order by order number; the other keys describe it and may be joined by more later.
struct SolutionRecord {
    std::vector<int> Taps;
    float Seconds = 0;
    int MaxBar = 0;
    std::uint64_t Seed = 0;
    float Difficulty = 0;
    float CasualLoss = 0;
    // When each tap is made, in seconds after the board starts; empty: each tap as soon as the
    // previous boat is in the bar. Maps with sharks time every tap.
    std::vector<float> Times;
    std::vector<SharkPath> Sharks;  // "sharks": waypoints in map pixels, at half-tile cell centres
};

class SolutionFile {
public:
    static std::string PathFor(const std::string& mapPath);  // "x/Level001.tmx" -> "x/Level001.solution.json"
    static std::string ToJson(const SolutionRecord& record);
    // Null with `error` set when the text is not an object with an array of whole-number "taps".
    // Null with `error` set also when "times" is not one number a tap, rising, or a shark's
    // "waypoints" are not cell centres joined by straight legs.
    static std::optional<SolutionRecord> FromJson(const std::string& text, const std::string& name, std::string& error);
    static std::optional<SolutionRecord> Read(const std::string& path, std::string& error);
};

}  // namespace ostrivo::levelgen
