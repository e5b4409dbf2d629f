/*
 * Measures how hard a level plays and sums the results up for runs of levels. Measure builds the
 * grid, replays the stored order, walks its taps again to find shark crossings, asks the solver
 * for the careless player's loss rate and hands the filled record to ScoreOf. Bands folds a list
 * of such records into averages, totals and extremes, and Table prints these as Markdown rows.
 * SecondsOf is shared with LevelCheck, so the time share and the timed limit check use the same
 * duration.
 */
#include "tools/levelgen/LevelDifficulty.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "tools/levelgen/LevelRules.h"

namespace ostrivo::levelgen {
namespace {

// One game is 0.005 of the loss share, so fewer games make CasualLoss coarser and more make
// Measure slower.
constexpr int kCasualGames = 200;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Each part reaches 1 at what the hardest shipped levels hold; the weights add up to 1.
float ScoreOf(const LevelDifficulty& d) {
    // A tile has four half-tile cells. On a 5 x 8 board that is 160 cells, so 12 chain cells and 4
    // props (12 + 3 * 4 = 24) already fill the obstacle part, whose top is 15 percent of the
    // cells.
    const float cells = static_cast<float>(d.Width * d.Height * 4);
    const float obstacles = static_cast<float>(d.FenceCells + d.IceCells) + 3.0f * static_cast<float>(d.Props);
    float limits = 0;
    // Fewer spare moves score higher: 2 gives 1, 5 gives 0.5, and 8 or more gives 0.
    if (d.IsStep()) limits = Clamp01(1.0f - static_cast<float>(d.SpareMoves - 2) / 6.0f);
    // A share of 0.2 gives 0, 0.5 gives 0.5 and 0.8 gives 1. Measure does not set both limits on
    // one level, so this never overwrites a step level's value there.
    if (d.IsTimed()) limits = Clamp01((d.TimeShare - 0.2f) / 0.6f);
    return 0.20f * Clamp01(static_cast<float>(d.Boats) / 40.0f) +
           0.10f * Clamp01(static_cast<float>(d.Width * d.Height) / 60.0f) +
           0.12f * Clamp01(obstacles / (0.15f * cells)) +
           0.15f * Clamp01(static_cast<float>(d.BarPeak - 1) / 3.0f) +
           0.20f * Clamp01(d.CasualLoss) +
           0.10f * limits +
           0.08f * Clamp01(static_cast<float>(d.Pirates + d.Bombs) / 6.0f) +
           0.05f * Clamp01(static_cast<float>(d.SharkCrossings) / 3.0f);
}

}  // namespace

std::optional<LevelDifficulty> LevelDifficulty::Measure(const Level& level, const SolutionRecord& stored, std::string& error) {
    std::optional<BoardGrid> grid = BoardGrid::Build(level, &error);
    if (!grid) return std::nullopt;
    const ReplayResult played = Solver::Replay(*grid, stored.Taps);
    if (!played.Won) {
        error = "the stored exit order fails: " + played.Error;
        return std::nullopt;
    }
    LevelDifficulty d;
    d.Width = level.Width;
    d.Height = level.Height;
    d.Boats = static_cast<int>(level.Boats.size());
    for (const LevelBoat& b : level.Boats) {
        d.Pirates += b.Pirate ? 1 : 0;
        d.Bombs += b.Type == BoatType::BoomBoat ? 1 : 0;
    }
    for (const LevelChain& c : level.Fences) d.FenceCells += static_cast<int>(ChainCells(c).size());
    for (const LevelChain& c : level.Ice) d.IceCells += static_cast<int>(ChainCells(c).size());
    d.Props = static_cast<int>(level.Props.size());
    for (const LevelProp& p : level.Props) d.PropKinds.insert(p.Kind);
    d.Sharks = static_cast<int>(stored.Sharks.size());

    // The stored order's taps, each with the way it takes, for the sharks and the careless player.
    std::vector<SharkPatrol> patrols;
    for (const SharkPath& path : stored.Sharks) patrols.emplace_back(path);
    const std::vector<std::array<float, 2>> hazards = SharkPatrol::Hazards(level, stored.Sharks);
    std::uint64_t present = grid->AllBoats();
    for (int order : stored.Taps) {
        const std::size_t i = static_cast<std::size_t>(order - 1);
        // Asked before the boat's bit is cleared, so present matches the board at the moment of
        // the tap.
        const int way = grid->LeaveWay(i, present);
        present &= ~(std::uint64_t{1} << i);
        for (const SharkPatrol& p : patrols) {
            if (p.Crosses(level.Boats[i], way, level.CellsX(), level.CellsY())) {
                ++d.SharkCrossings;
                // A tap counts once however many patrols its lane crosses.
                break;
            }
        }
    }
    const float seconds = SecondsOf(*grid, stored, played.Played);
    d.BarPeak = played.Played.MaxBar;
    if (level.IsStepLevel()) d.SpareMoves = level.StepLimit - static_cast<int>(stored.Taps.size());
    // IsTimeLevel requires a limit above 0, so the division is defined.
    if (level.IsTimeLevel()) d.TimeShare = seconds / static_cast<float>(level.TimeLimit);
    // The seed comes from the record, so repeated measurements start from the same seed. A null
    // hazard pointer stands for a level without sharks.
    d.CasualLoss = Solver::CasualLossRate(*grid, kCasualGames, stored.Seed ^ 0xD1FFull, patrols.empty() ? nullptr : &hazards);
    // Goes last because the score reads the fields filled above.
    d.Score = ScoreOf(d);
    return d;
}

float LevelDifficulty::SecondsOf(const BoardGrid& grid, const SolutionRecord& stored, const Solution& played) {
    if (stored.Times.empty()) return played.Seconds;
    // Timed taps: the last one's time, its drive and the bar settling.
    std::uint64_t present = grid.AllBoats();
    float last = 0;
    // Which way the last boat drives depends on who has left before it, so the whole order is
    // walked although only the final value of last is used.
    for (int order : stored.Taps) {
        const std::size_t i = static_cast<std::size_t>(order - 1);
        const int way = grid.LeaveWay(i, present);
        present &= ~(std::uint64_t{1} << i);
        last = way > 0 ? grid.Boats()[i].AheadSeconds : grid.Boats()[i].BehindSeconds;
    }
    return stored.Times.back() + last + LevelRules::kBarSettleSeconds;
}

std::vector<BandDifficulty> BandDifficulty::Bands(const std::vector<LevelDifficulty>& levels, int bandSize) {
    std::vector<BandDifficulty> bands;
    // A band size of 0 or less becomes 1; a step of 0 would never end the loop.
    const std::size_t size = static_cast<std::size_t>(std::max(1, bandSize));
    for (std::size_t first = 0; first < levels.size(); first += size) {
        const std::size_t last = std::min(levels.size(), first + size);
        BandDifficulty b;
        // First becomes a 1-based number, while the exclusive end already equals the 1-based last
        // level: 23 levels in tens give 1-10, 11-20 and 21-23.
        b.First = static_cast<int>(first) + 1;
        b.Last = static_cast<int>(last);
        std::set<std::string> kinds;
        float timeShares = 0;
        for (std::size_t i = first; i < last; ++i) {
            const LevelDifficulty& d = levels[i];
            b.Boats += static_cast<float>(d.Boats);
            b.MostBoats = std::max(b.MostBoats, d.Boats);
            // The comma keeps both assignments under the condition; equal areas keep the earlier
            // board.
            if (d.Width * d.Height > b.Width * b.Height) b.Width = d.Width, b.Height = d.Height;
            b.FenceCells += static_cast<float>(d.FenceCells);
            b.IceCells += static_cast<float>(d.IceCells);
            b.Props += static_cast<float>(d.Props);
            kinds.insert(d.PropKinds.begin(), d.PropKinds.end());
            b.Pirates += static_cast<float>(d.Pirates);
            b.Bombs += static_cast<float>(d.Bombs);
            b.Sharks += d.Sharks > 0 ? 1 : 0;
            b.SharkCrossings += d.SharkCrossings;
            b.BarPeak += static_cast<float>(d.BarPeak);
            b.MostBar = std::max(b.MostBar, d.BarPeak);
            if (d.IsStep()) {
                ++b.StepLevels;
                // A negative value means that no step level has been seen yet in this band.
                b.FewestSpareMoves = b.FewestSpareMoves < 0 ? d.SpareMoves : std::min(b.FewestSpareMoves, d.SpareMoves);
            }
            if (d.IsTimed()) {
                ++b.TimeLevels;
                timeShares += d.TimeShare;
            }
            b.CasualLoss += d.CasualLoss;
            b.Score += d.Score;
        }
        const float n = static_cast<float>(last - first);
        // Only the sums meant as averages are divided; shark counts, level counts and extremes
        // stay whole. The band holds at least one level, so n is not 0.
        for (float* v : {&b.Boats, &b.FenceCells, &b.IceCells, &b.Props, &b.Pirates, &b.Bombs, &b.BarPeak, &b.CasualLoss, &b.Score}) *v /= n;
        b.PropKinds = static_cast<int>(kinds.size());
        // Averaged over the timed levels alone: shares of 0.4 and 0.6 in a band of ten give 0.5,
        // not 0.1.
        b.TimeShare = b.TimeLevels ? timeShares / static_cast<float>(b.TimeLevels) : 0.0f;
        bands.push_back(b);
    }
    return bands;
}

// The cells in the row format must keep the order of the heading's 13 columns. A band without step
// or time levels shows a dash in place of the missing figure.
std::string BandDifficulty::Table(const std::vector<BandDifficulty>& bands) {
    std::string text =
        "| levels | boats (most) | largest board | fence / ice cells | props (kinds) | pirates | bomb boats | shark maps (timed taps) "
        "| bar peak (most) | step levels (fewest spare) | time levels (share) | careless loss | difficulty |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    char row[512];
    for (const BandDifficulty& b : bands) {
        char spare[16] = "-";
        if (b.StepLevels) std::snprintf(spare, sizeof spare, "%d", b.FewestSpareMoves);
        char share[16] = "-";
        if (b.TimeLevels) std::snprintf(share, sizeof share, "%.0f %%", static_cast<double>(b.TimeShare * 100));
        std::snprintf(row, sizeof row,
                      "| %d-%d | %.1f (%d) | %dx%d | %.1f / %.1f | %.1f (%d) | %.1f | %.1f | %d (%d) | %.1f (%d) | %d (%s) | %d (%s) | %.2f | %.3f |\n",
                      b.First, b.Last, static_cast<double>(b.Boats), b.MostBoats, b.Width, b.Height, static_cast<double>(b.FenceCells),
                      static_cast<double>(b.IceCells), static_cast<double>(b.Props), b.PropKinds, static_cast<double>(b.Pirates),
                      static_cast<double>(b.Bombs), b.Sharks, b.SharkCrossings, static_cast<double>(b.BarPeak), b.MostBar, b.StepLevels, spare,
                      b.TimeLevels, share, static_cast<double>(b.CasualLoss), static_cast<double>(b.Score));
        text += row;
    }
    return text;
}

// The list is built on the first call and kept until the program ends, so references to it stay
// valid. The lambdas capture nothing, which lets them convert to plain function pointers.
const std::vector<LevelFeature>& LevelFeature::All() {
    static const std::vector<LevelFeature> features = {
        {"fences", [](const LevelDifficulty& d) { return d.FenceCells > 0; }},
        {"ice", [](const LevelDifficulty& d) { return d.IceCells > 0; }},
        {"props", [](const LevelDifficulty& d) { return d.Props > 0; }},
        {"pirates", [](const LevelDifficulty& d) { return d.Pirates > 0; }},
        {"bomb boats", [](const LevelDifficulty& d) { return d.Bombs > 0 && d.IsStep(); }},
        {"time limits", [](const LevelDifficulty& d) { return d.IsTimed(); }},
        {"sharks across a lane", [](const LevelDifficulty& d) { return d.SharkCrossings > 0; }},
    };
    return features;
}

}  // namespace ostrivo::levelgen
