/*
 * Turns a solution record into JSON text and back, and derives the solution's path from the map's.
 * Writing converts shark waypoints from cells to pixel centres, and reading converts them back
 * after checking that they are centres on straight legs. Read only loads the text and leaves all
 * checks to FromJson. Taps are required, while the other keys the reader knows may be missing and
 * then keep their defaults.
 */
#include "tools/levelgen/SolutionFile.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ostrivo::levelgen {
namespace {

constexpr int kCellPixels = 24;  // a half-tile cell of a 48-pixel tile

// Three decimals keep the files stable and readable.
double Rounded(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

}  // namespace

std::string SolutionFile::PathFor(const std::string& mapPath) {
    const std::string suffix = ".tmx";
    std::string base = mapPath;
    // Only an exact lower-case ending is cut. Another name keeps its ending, so "a.txt" gives
    // "a.txt.solution.json".
    if (base.size() >= suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0) {
        base.resize(base.size() - suffix.size());
    }
    return base + ".solution.json";
}

std::string SolutionFile::ToJson(const SolutionRecord& record) {
    // Written by hand so the taps stay on one line; the seed is text because it needs all 64 bits.
    std::string text = "{\n \"taps\": [";
    for (std::size_t i = 0; i < record.Taps.size(); ++i) text += (i ? ", " : "") + std::to_string(record.Taps[i]);
    text += "],\n";
    // Writes one key on its own line. The caller must say which field is last, because JSON allows
    // no comma after it.
    auto field = [&](const char* key, const nlohmann::json& value, bool last = false) {
        text += std::string(" \"") + key + "\": " + value.dump() + (last ? "\n" : ",\n");
    };
    // Derived from the taps for people to read. FromJson ignores it, so it cannot disagree with
    // the list.
    field("moves", record.Taps.size());
    field("seconds", Rounded(record.Seconds));
    field("maxBar", record.MaxBar);
    field("seed", std::to_string(record.Seed));
    field("difficulty", Rounded(record.Difficulty));
    // The two optional lists come last, so whether "casualLoss" takes a comma depends on either
    // being present. In the same way, "times" takes one only when "sharks" follows.
    const bool more = !record.Times.empty() || !record.Sharks.empty();
    field("casualLoss", Rounded(record.CasualLoss), !more);
    if (!record.Times.empty()) {
        text += " \"times\": [";
        for (std::size_t i = 0; i < record.Times.size(); ++i) text += (i ? ", " : "") + nlohmann::json(Rounded(record.Times[i])).dump();
        text += record.Sharks.empty() ? "]\n" : "],\n";
    }
    if (!record.Sharks.empty()) {
        nlohmann::json sharks = nlohmann::json::array();
        for (const SharkPath& shark : record.Sharks) {
            nlohmann::json points = nlohmann::json::array();
            // Cell 3 becomes pixel 3 * 24 + 12 = 84, and the reader's 84 / 24 gives 3 again.
            for (const Cell& c : shark.Waypoints) points.push_back({c.X * kCellPixels + kCellPixels / 2, c.Y * kCellPixels + kCellPixels / 2});
            sharks.push_back({{"waypoints", points}});
        }
        field("sharks", sharks, true);
    }
    return text + "}\n";
}

// Stops at the first problem and puts the given name before the message. Unknown keys are ignored,
// so files with further keys still load.
std::optional<SolutionRecord> SolutionFile::FromJson(const std::string& text, const std::string& name, std::string& error) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = name + ": not a JSON object";
        return std::nullopt;
    }
    auto taps = json.find("taps");
    if (taps == json.end() || !taps->is_array()) {
        error = name + ": no \"taps\" array";
        return std::nullopt;
    }
    SolutionRecord record;
    for (const auto& tap : *taps) {
        if (!tap.is_number_integer()) {
            error = name + ": \"taps\" holds something that is not a whole number";
            return std::nullopt;
        }
        record.Taps.push_back(tap.get<int>());
    }
    // The fallback also fixes the type that is read. With 0 in place of 0.0f, a "seconds" of
    // 12.345 would be cut to 12. A missing key or a value that is not a number gives the fallback.
    auto number = [&](const char* key, auto fallback) {
        auto it = json.find(key);
        return (it != json.end() && it->is_number()) ? it->get<decltype(fallback)>() : fallback;
    };
    record.Seconds = number("seconds", 0.0f);
    record.MaxBar = number("maxBar", 0);
    // Only a text seed is taken, as ToJson writes it. A bare number leaves the seed at 0, and so
    // does text that does not start with a number.
    if (auto seed = json.find("seed"); seed != json.end() && seed->is_string()) {
        record.Seed = std::strtoull(seed->get<std::string>().c_str(), nullptr, 10);
    }
    record.Difficulty = number("difficulty", 0.0f);
    record.CasualLoss = number("casualLoss", 0.0f);
    if (auto times = json.find("times"); times != json.end()) {
        // Times pair with taps by position, so a list of another length cannot be matched up.
        if (!times->is_array() || times->size() != record.Taps.size()) {
            error = name + ": \"times\" is not a list of one time a tap";
            return std::nullopt;
        }
        for (const auto& t : *times) {
            // Equal neighbours pass. They have to, because rounding to three decimals can make two
            // close times the same when the file is written.
            if (!t.is_number() || (!record.Times.empty() && t.get<float>() < record.Times.back())) {
                error = name + ": \"times\" holds something that is not a rising number of seconds";
                return std::nullopt;
            }
            record.Times.push_back(t.get<float>());
        }
    }
    if (auto sharks = json.find("sharks"); sharks != json.end()) {
        const std::string bad = name + ": a shark's \"waypoints\" are not cell centres joined by straight legs";
        if (!sharks->is_array()) {
            error = bad;
            return std::nullopt;
        }
        for (const auto& shark : *sharks) {
            const auto points = shark.is_object() ? shark.find("waypoints") : shark.end();
            // The order of the tests matters: the iterator is read only once the shark is known to
            // be an object that has the key. At least two points are needed to make a leg.
            if (!shark.is_object() || points == shark.end() || !points->is_array() || points->size() < 2) {
                error = bad;
                return std::nullopt;
            }
            SharkPath path;
            for (const auto& p : *points) {
                if (!p.is_array() || p.size() != 2 || !p[0].is_number_integer() || !p[1].is_number_integer()) {
                    error = bad;
                    return std::nullopt;
                }
                const int px = p[0].get<int>(), py = p[1].get<int>();
                // A centre leaves 12 when divided by 24, so 84 passes and 72, a cell border, does
                // not. Negative pixels are refused before the division.
                if (px < 0 || py < 0 || px % kCellPixels != kCellPixels / 2 || py % kCellPixels != kCellPixels / 2) {
                    error = bad;
                    return std::nullopt;
                }
                const Cell c{px / kCellPixels, py / kCellPixels};
                // One coordinate must stay the same from point to point. SharkPatrol::Cells walks
                // such legs cell by cell and needs them straight.
                if (!path.Waypoints.empty() && c.X != path.Waypoints.back().X && c.Y != path.Waypoints.back().Y) {
                    error = bad;
                    return std::nullopt;
                }
                path.Waypoints.push_back(c);
            }
            record.Sharks.push_back(std::move(path));
        }
    }
    return record;
}

std::optional<SolutionRecord> SolutionFile::Read(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot open the file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return FromJson(text.str(), path, error);
}

}  // namespace ostrivo::levelgen
