/*
 * Searches for an order of taps that wins a board, replays given orders, and plays random games to
 * estimate how often a careless player loses. All three share Apply, which makes one tap on a
 * State, and Won, which tells when to stop. Solve runs the depth-first Search with a rising cap on
 * pirates, then measures the order it found with Replay. SolveGentlest calls Solve with a rising
 * bar limit, so the first win keeps the bar as empty as the budget can show.
 */
#include "tools/levelgen/Solver.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

#include "tools/levelgen/LevelRules.h"
#include "tools/levelgen/Random.h"

namespace ostrivo::levelgen {
namespace {

// Everything about the bar and the move count follows from which boats have left, so a board
// state is just the mask of boats still present.
struct State {
    std::uint64_t Present = 0;
    std::uint64_t OpenGroups = 0;  // groups with an unpaired icon in the bar
    int PiratesOut = 0;
    int Moves = 0;

    // A pair takes no room, while a pirate keeps its slot for good. One open group and one pirate
    // make 2, and the group's twin brings it back to 1.
    int Bar() const { return std::popcount(OpenGroups) + PiratesOut; }
};

// Caps the search for each bar limit below the real one, so that a hard proof there cannot use up
// the whole effort.
constexpr std::size_t kGentleStates = 400'000;

enum class Outcome { Ok, BarFull, OutOfMoves };

// Applies one tap of a boat that can leave; the outcome says whether the game goes on.
Outcome Apply(const BoardGrid& grid, std::size_t index, State& state, int barLimit = LevelRules::kBarSlots - 1) {
    const GridBoat& boat = grid.Boats()[index];
    state.Present &= ~(std::uint64_t{1} << index);
    ++state.Moves;
    if (boat.Pirate) {
        ++state.PiratesOut;
    } else {
        // Toggling the bit opens the group with the first boat and closes it with its twin.
        state.OpenGroups ^= std::uint64_t{1} << boat.Group;
    }
    // Tested after the toggle, so a boat that completes a pair can still leave when the bar is at
    // its limit.
    if (state.Bar() > barLimit) return Outcome::BarFull;
    // A step level is lost when the moves run out with a bomb boat still on the board.
    if (grid.StepLimit() > 0 && (state.Present & grid.Bombs()) != 0 && state.Moves >= grid.StepLimit()) return Outcome::OutOfMoves;
    return Outcome::Ok;
}

// Pirates may stay on the board, since only the other boats have to leave.
bool Won(const BoardGrid& grid, const State& state) { return (state.Present & grid.NonPirates()) == 0; }

// Lower goes first. A twin frees a slot, a bomb boat matters only under a step limit, and a pirate
// takes a slot that is never freed.
int Priority(const BoardGrid& grid, const State& state, std::size_t index) {
    const GridBoat& boat = grid.Boats()[index];
    if (boat.Pirate) return 3;
    if (state.OpenGroups & (std::uint64_t{1} << boat.Group)) return 0;
    if (boat.Bomb && grid.StepLimit() > 0) return 1;
    return 2;
}

// One object serves all pirate caps of a Solve call. The count of visited states and the give-up
// flag carry over between runs, so maxStates bounds the runs together.
class Search {
public:
    Search(const BoardGrid& grid, std::size_t maxStates, int barLimit) : m_grid(grid), m_maxStates(maxStates), m_barLimit(barLimit) {}

    // Depth-first with a memory of dead states; pirates tapped at most `pirateCap` times.
    bool Run(int pirateCap) {
        m_cap = pirateCap;
        m_capHit = false;
        // Dead states must be forgotten between runs, because a board that is lost with one pirate
        // allowed may be won with two.
        m_dead.clear();
        m_path.clear();
        State start;
        start.Present = m_grid.AllBoats();
        return Visit(start);
    }

    bool CapHit() const { return m_capHit; }
    bool GaveUp() const { return m_gaveUp; }
    std::size_t States() const { return m_states; }
    const std::vector<std::size_t>& Path() const { return m_path; }

private:
    // Returns true with the winning taps left in m_path. On false the path is as it was before the
    // call, unless the search gave up. Each tap removes a boat, so the recursion goes no deeper
    // than the number of boats.
    bool Visit(const State& state) {
        if (Won(m_grid, state)) return true;
        if (m_dead.count(state.Present)) return false;
        if (++m_states > m_maxStates) {
            m_gaveUp = true;
            return false;
        }
        std::size_t moves[BoardGrid::kMaxBoats];
        int priority[BoardGrid::kMaxBoats];
        std::size_t count = 0;
        // Walks the set bits from the lowest: 0b1010 gives boats 1 and 3, since rest & (rest - 1)
        // clears the bit just handled.
        for (std::uint64_t rest = state.Present; rest; rest &= rest - 1) {
            const std::size_t i = static_cast<std::size_t>(std::countr_zero(rest));
            if (m_grid.LeaveWay(i, state.Present) == 0) continue;
            if (m_grid.Boats()[i].Pirate && state.PiratesOut >= m_cap) {
                // Noted only for a pirate that could have left. If this never happens, a higher
                // cap would repeat the same search.
                m_capHit = true;
                continue;
            }
            priority[i] = Priority(m_grid, state, i);
            moves[count++] = i;
        }
        // A stable sort keeps boats of equal priority in index order, so the same board gives the
        // same solution each time.
        std::stable_sort(moves, moves + count, [&](std::size_t a, std::size_t b) { return priority[a] < priority[b]; });
        for (std::size_t k = 0; k < count; ++k) {
            State next = state;
            if (Apply(m_grid, moves[k], next, m_barLimit) != Outcome::Ok) continue;
            m_path.push_back(moves[k]);
            if (Visit(next)) return true;
            m_path.pop_back();
            // Leaves before the state is marked dead, because a search that was cut short has
            // proved nothing about it.
            if (m_gaveUp) return false;
        }
        m_dead.insert(state.Present);
        return false;
    }

    const BoardGrid& m_grid;
    std::size_t m_maxStates;
    int m_barLimit;
    std::size_t m_states = 0;
    int m_cap = 0;
    bool m_capHit = false;
    bool m_gaveUp = false;
    std::unordered_set<std::uint64_t> m_dead;
    std::vector<std::size_t> m_path;
};

}  // namespace

SolveResult Solver::Solve(const BoardGrid& grid, std::size_t maxStates, int barLimit) {
    SolveResult result;
    int pirates = 0;
    for (const GridBoat& boat : grid.Boats()) pirates += boat.Pirate ? 1 : 0;
    Search search(grid, maxStates, barLimit);
    // Raises the cap one pirate at a time, so the first win taps as few pirates as possible. A cap
    // is raised only after the search has proved that the lower one cannot win.
    for (int cap = 0; cap <= pirates; ++cap) {
        if (search.Run(cap)) {
            std::vector<int> taps;
            for (std::size_t i : search.Path()) taps.push_back(grid.Boats()[i].Order);
            // The search tracks neither seconds nor the fullest bar, so the order is replayed to
            // get them. Solved speaks for the bar and the move limit, and the time limit plays no
            // part in it.
            ReplayResult replay = Replay(grid, taps);
            result.Solved = true;
            result.Best = replay.Played;
            result.Best.Taps = taps;
            result.States = search.States();
            return result;
        }
        if (search.GaveUp() || !search.CapHit()) break;  // more pirates would not open anything new
    }
    result.States = search.States();
    result.Reason = search.GaveUp() ? "the search gave up after " + std::to_string(maxStates) + " states"
                                    : "no exit order wins";
    return result;
}

SolveResult Solver::SolveGentlest(const BoardGrid& grid, std::size_t maxStates) {
    SolveResult result;
    std::size_t states = 0;
    // Proving that a gentler bar cannot win may take longer than finding a win; a bar limit whose
    // search gives up is passed over, so the order found is the gentlest within the budget.
    const std::size_t gentleBudget = std::min<std::size_t>(maxStates, kGentleStates);
    // Starts with one icon allowed and ends one below the number of slots, which is the game's own
    // limit. Only that last round gets the full budget, so its reason is the one reported when
    // nothing wins.
    for (int limit = 1; limit < LevelRules::kBarSlots; ++limit) {
        const bool last = limit == LevelRules::kBarSlots - 1;
        result = Solve(grid, last ? maxStates : gentleBudget, limit);
        states += result.States;
        if (result.Solved) break;
    }
    // The total over all limits, so it may exceed maxStates.
    result.States = states;
    return result;
}

// Plays the taps by the game's full bar limit and stops at the first that breaks a rule. Order
// number n must sit at index n - 1 of the grid's boats. On failure, Played still holds what was
// measured up to then, but its taps leave out the failing one.
ReplayResult Solver::Replay(const BoardGrid& grid, const std::vector<int>& taps) {
    ReplayResult result;
    State state;
    state.Present = grid.AllBoats();
    const auto& boats = grid.Boats();
    for (std::size_t k = 0; k < taps.size(); ++k) {
        // Only a failing tap pays for its message.
        auto at = [&] { return "tap " + std::to_string(k + 1) + " (boat " + std::to_string(taps[k]) + ")"; };
        if (Won(grid, state)) {
            result.Error = at() + ": the level is already won";
            return result;
        }
        const std::size_t index = static_cast<std::size_t>(taps[k] - 1);
        if (taps[k] < 1 || index >= boats.size()) {
            result.Error = at() + ": no boat has this order number";
            return result;
        }
        if ((state.Present & (std::uint64_t{1} << index)) == 0) {
            result.Error = at() + ": the boat has already left";
            return result;
        }
        // The sign gives the direction: positive leaves ahead, negative behind, and zero means
        // neither lane is open.
        const int way = grid.LeaveWay(index, state.Present);
        if (way == 0) {
            result.Error = at() + ": both lanes are blocked";
            return result;
        }
        result.Played.Seconds += way > 0 ? boats[index].AheadSeconds : boats[index].BehindSeconds;
        // Compared with the mask after the tap to catch the move on which the last bomb boat
        // leaves.
        const bool hadBombs = (state.Present & grid.Bombs()) != 0;
        const Outcome outcome = Apply(grid, index, state);
        // Updated before the outcome is judged, so a tap that fills the bar still shows in MaxBar.
        result.Played.MaxBar = std::max(result.Played.MaxBar, state.Bar());
        if (hadBombs && (state.Present & grid.Bombs()) == 0) result.Played.MovesToLastBomb = state.Moves;
        if (outcome == Outcome::BarFull) {
            result.Error = at() + ": the bar fills with " + std::to_string(state.Bar()) + " icons";
            return result;
        }
        if (outcome == Outcome::OutOfMoves) {
            result.Error = at() + ": the moves run out with a bomb boat on the board";
            return result;
        }
        result.Played.Taps.push_back(taps[k]);
    }
    // Added once, after the last tap, and counted against the time limit below.
    result.Played.Seconds += LevelRules::kBarSettleSeconds;
    if (!Won(grid, state)) {
        const int left = std::popcount(state.Present & grid.NonPirates());
        result.Error = std::to_string(left) + (left == 1 ? " boat is" : " boats are") + " still on the board";
        return result;
    }
    // A limit of 0 means there is none, and finishing exactly on the limit still passes.
    if (grid.TimeLimit() > 0 && result.Played.Seconds > static_cast<float>(grid.TimeLimit())) {
        result.Error = "the taps take " + std::to_string(static_cast<int>(result.Played.Seconds)) + " s, over the " +
                       std::to_string(grid.TimeLimit()) + " s limit";
        return result;
    }
    result.Won = true;
    return result;
}

// Plays whole games with random taps and returns the share lost, so 5 losses in 50 games give 0.1.
// The same seed and inputs give the same rate. The time limit is not counted.
float Solver::CasualLossRate(const BoardGrid& grid, int games, std::uint64_t seed,
                             const std::vector<std::array<float, 2>>* hazards) {
    if (games <= 0) return 0.0f;
    Random random(seed);
    int lost = 0;
    std::vector<std::size_t> free, twins;
    for (int game = 0; game < games; ++game) {
        State state;
        state.Present = grid.AllBoats();
        while (!Won(grid, state)) {
            free.clear();
            twins.clear();
            for (std::uint64_t rest = state.Present; rest; rest &= rest - 1) {
                const std::size_t i = static_cast<std::size_t>(std::countr_zero(rest));
                if (grid.LeaveWay(i, state.Present) == 0) continue;
                free.push_back(i);
                const GridBoat& boat = grid.Boats()[i];
                if (!boat.Pirate && (state.OpenGroups & (std::uint64_t{1} << boat.Group))) twins.push_back(i);
            }
            // No boat can leave while the level is not yet won, so the game is stuck and lost.
            // Leaving here also keeps the pool below from being empty, which Below needs.
            if (free.empty()) {
                ++lost;
                break;
            }
            // Even a careless player taps a boat that completes a pair when one is free, and
            // otherwise picks among all free boats, pirates included.
            const auto& pool = twins.empty() ? free : twins;
            const std::size_t pick = pool[static_cast<std::size_t>(random.Below(static_cast<int>(pool.size())))];
            if (hazards && pick < hazards->size()) {
                const float risk = (*hazards)[pick][grid.LeaveWay(pick, state.Present) > 0 ? 0 : 1];
                // A random number is drawn only for a real risk, so boats without one do not shift
                // the sequence, and hazards that are all zero give the same games as none.
                if (risk > 0 && random.Chance(risk)) {
                    ++lost;
                    break;
                }
            }
            if (Apply(grid, pick, state) != Outcome::Ok) {
                ++lost;
                break;
            }
        }
    }
    return static_cast<float>(lost) / static_cast<float>(games);
}

}  // namespace ostrivo::levelgen
