#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// Which levels the home screen marks as fun, hard, timed or step-limited: level numbers as shown
// to the player (1-based), from "Database/LevelHomeDatamodel".
struct LevelHomeDatamodel {
    static constexpr const char* ResourcePath = "Database/LevelHomeDatamodel";

    std::vector<int> LevelFun;
    std::vector<int> LevelHard;
    std::vector<int> LevelTime;
    std::vector<int> LevelStep;

    static constexpr auto Fields = std::tuple{engine::Field("LevelFun", &LevelHomeDatamodel::LevelFun),
                                              engine::Field("LevelHard", &LevelHomeDatamodel::LevelHard),
                                              engine::Field("LevelTime", &LevelHomeDatamodel::LevelTime),
                                              engine::Field("LevelStep", &LevelHomeDatamodel::LevelStep)};

    // The shipped lists; empty lists (and an error in the log) when the file is missing or broken.
    static LevelHomeDatamodel Load(const std::string& resourcePath = ResourcePath);
};

}  // namespace ostrivo
