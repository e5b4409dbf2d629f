/*
 * Builds random boat puzzles from a recipe and keeps the candidate nearest to the recipe's
 * difficulty targets. For each attempt an exit order is planned, obstacles go onto a cell board,
 * and the boats are placed from the last to leave to the first. The solver then finds its own
 * gentlest order, and the taps, sharks, step limit and time limit are all checked or derived from
 * that order rather than from the plan. A step that fails drops the whole board, and the next
 * attempt starts again with a fresh random stream. The free functions share state through the
 * Board and the Random passed to them.
 */
#include "tools/levelgen/Generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "tools/levelgen/BoardGrid.h"
#include "tools/levelgen/LevelRules.h"
#include "tools/levelgen/Random.h"

namespace ostrivo::levelgen {
namespace {

// Cell values below zero are markers; values from 0 up are indices into level.Boats. A new marker
// must stay negative, and it blocks both standing and driving unless Free or Open is told about
// it.
constexpr int kFree = -1;
constexpr int kObstacle = -2;
constexpr int kCorridor = -3;  // a shark's water: no boat or obstacle stands on it, lanes run through
constexpr float kFirstTapSeconds = 1.0f;  // a timed first tap waits this long after the board starts
// Tries per candidate. It is also the stride between the candidates' random streams in Generate,
// so changing it gives every candidate after the first other boards for the same seed.
constexpr int kAttempts = 60;
constexpr int kCasualGames = 96;

struct Rect {
    int X0, Y0, X1, Y1;  // half-open
    bool Empty() const { return X0 >= X1 || Y0 >= Y1; }
    // Rectangles that only share an edge do not meet: {0,0,2,2} and {2,0,4,2} give false, because
    // X1 and Y1 lie just outside.
    bool Intersects(const Rect& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
};

// One exit in the plan. Pirates carry colour -1, and bomb boats share colour 0, so type and colour
// together tell which boats pair up.
struct PlanItem {
    BoatType Type = BoatType::Small;
    bool Pirate = false;
    int Colour = 0;
};

// Occupancy of the level in half-tile cells. At and Set do no bounds check, so callers test a
// rectangle with Inside, Free or Open first.
class Board {
public:
    // Each tile is two cells along each axis: a 3 by 4 recipe gives 6 by 8 cells, 48 in all.
    Board(int width, int height) : m_cx(width * 2), m_cy(height * 2), m_cells(static_cast<std::size_t>(m_cx * m_cy), kFree) {}

    int CellsX() const { return m_cx; }
    int CellsY() const { return m_cy; }
    int At(int x, int y) const { return m_cells[static_cast<std::size_t>(y * m_cx + x)]; }
    void Set(int x, int y, int v) { m_cells[static_cast<std::size_t>(y * m_cx + x)] = v; }

    bool Inside(const Rect& r) const { return r.X0 >= 0 && r.Y0 >= 0 && r.X1 <= m_cx && r.Y1 <= m_cy; }

    // Room to stand on.
    bool Free(const Rect& r) const {
        // This test must come before the loops, since At would read outside the array. It also
        // lets callers offer cells off the board, as PlaceChain does, and simply get a refusal.
        if (!Inside(r)) return false;
        for (int y = r.Y0; y < r.Y1; ++y) {
            for (int x = r.X0; x < r.X1; ++x) {
                if (At(x, y) != kFree) return false;
            }
        }
        return true;
    }

    // Water to drive through: a shark's corridor included.
    bool Open(const Rect& r) const {
        // An empty rectangle on the border passes this test and skips the loops, so it counts as
        // open.
        if (!Inside(r)) return false;
        for (int y = r.Y0; y < r.Y1; ++y) {
            for (int x = r.X0; x < r.X1; ++x) {
                if (At(x, y) != kFree && At(x, y) != kCorridor) return false;
            }
        }
        return true;
    }

    void Fill(const Rect& r, int v) {
        for (int y = r.Y0; y < r.Y1; ++y) {
            for (int x = r.X0; x < r.X1; ++x) Set(x, y, v);
        }
    }

    // The lane from footprint `f` to the edge in direction (dx, dy).
    Rect Lane(const Rect& f, int dx, int dy) const {
        // The footprint itself is left out, so a boat never blocks its own lane. On a board 6
        // cells wide, footprint {2,1,4,2} has the lane {4,1,6,2} to the right and {0,1,2,2} to the
        // left. For a boat touching that edge the lane is empty.
        if (dx < 0) return {0, f.Y0, f.X0, f.Y1};
        if (dx > 0) return {f.X1, f.Y0, m_cx, f.Y1};
        if (dy < 0) return {f.X0, 0, f.X1, f.Y0};
        return {f.X0, f.Y1, f.X1, m_cy};
    }

    // Filled cells around the footprint: placing snugly packs the board.
    int Snugness(const Rect& f) const {
        // Counts the cells along the four sides, corners left out. Shark corridors count as
        // filled, but the board's edge does not, so hugging the edge earns nothing here.
        int n = 0;
        auto probe = [&](int x, int y) {
            if (x >= 0 && y >= 0 && x < m_cx && y < m_cy && At(x, y) != kFree) ++n;
        };
        for (int x = f.X0; x < f.X1; ++x) {
            probe(x, f.Y0 - 1);
            probe(x, f.Y1);
        }
        for (int y = f.Y0; y < f.Y1; ++y) {
            probe(f.X0 - 1, y);
            probe(f.X1, y);
        }
        return n;
    }

private:
    // Both sizes must stay declared before m_cells: members are initialised in declaration order,
    // and the cell array's size is computed from them.
    int m_cx;
    int m_cy;
    std::vector<int> m_cells;
};

Rect Footprint(const LevelBoat& boat) {
    return {boat.Origin.X, boat.Origin.Y, boat.Origin.X + boat.CellsX(), boat.Origin.Y + boat.CellsY()};
}

// The list must not be empty, as there would be no valid index to draw.
template <typename T>
T Pick(Random& random, const std::vector<T>& items) {
    return items[static_cast<std::size_t>(random.Below(static_cast<int>(items.size())))];
}

// The colours and pirates of the exit order, first to leave first.
std::optional<std::vector<PlanItem>> PlanBar(const LevelRecipe& recipe, Random& random) {
    std::vector<std::pair<BoatType, int>> palette;
    for (BoatType size : recipe.Sizes) {
        for (int colour = 0; colour < 12; ++colour) palette.push_back({size, colour});
    }
    // A shuffle followed by a cut picks the level's groups at random. With two sizes there are 24
    // (size, colour) entries, and a recipe with 3 groups keeps the first 3 after the shuffle.
    for (std::size_t i = palette.size(); i > 1; --i) std::swap(palette[i - 1], palette[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
    palette.resize(std::min<std::size_t>(palette.size(), static_cast<std::size_t>(std::max(1, recipe.Groups))));

    // At least one icon must be allowed or nothing could open, and the upper bound leaves one bar
    // slot beyond what the plan ever holds.
    const int pressure = std::clamp(recipe.BarPressure, 1, LevelRules::kBarSlots - 1);
    std::vector<int> used(palette.size(), 0);
    std::vector<int> open;  // palette indices with an icon in the bar
    bool bombOpen = false;
    int opensLeft = recipe.Pairs, bombsLeft = recipe.BombPairs, piratesLeft = recipe.LeavingPirates, piratesOut = 0;
    // Each step of the loop uses up exactly one opening, closing or pirate, so after this many
    // steps each opened pair has also been closed.
    const int total = 2 * recipe.Pairs + 2 * recipe.BombPairs + recipe.LeavingPirates;
    const double openWeight = 0.35 + 0.45 * recipe.Difficulty;
    std::vector<PlanItem> plan;
    for (int t = 0; t < total; ++t) {
        // Pirates never pair, so piratesOut only grows and each one keeps its slot for the rest of
        // the plan.
        const int held = static_cast<int>(open.size()) + (bombOpen ? 1 : 0) + piratesOut;
        const bool opensRemain = opensLeft + bombsLeft > 0;
        // Groups without an icon in the bar. Only these may open, since a second boat of an open
        // group would close the pair instead.
        std::vector<int> fresh;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            if (std::find(open.begin(), open.end(), static_cast<int>(i)) == open.end()) fresh.push_back(static_cast<int>(i));
        }
        const double late = static_cast<double>(t) / std::max(1, total);
        // In order: open a pair, open a bomb pair, close a pair, close the bomb pair, send out a
        // pirate. A zero weight rules a choice out. Difficulty raises openWeight from 0.35 to 0.8,
        // so hard plans open more before they close. Bomb openings gain weight as the plan goes
        // on, from 0.2 to nearly 2.2 times openWeight. A pirate may go only if a slot is left for
        // the pairs still to open.
        double weights[5] = {
            (opensLeft > 0 && held < pressure && !fresh.empty()) ? openWeight : 0.0,
            (bombsLeft > 0 && !bombOpen && held < pressure) ? openWeight * (0.2 + 2.0 * late) : 0.0,
            !open.empty() ? 1.0 - openWeight : 0.0,
            bombOpen ? 0.5 * (1.0 - openWeight) : 0.0,
            (piratesLeft > 0 && held < pressure && piratesOut + 1 + (opensRemain ? 1 : 0) <= pressure) ? 0.3 : 0.0,
        };
        double sum = 0;
        for (double w : weights) sum += w;
        // Nothing is allowed any more. With pressure 2 and 3 leaving pirates, two of them fill the
        // bar for good and the third can never go, so no plan exists.
        if (sum <= 0) return std::nullopt;
        double roll = random.Unit() * sum;
        int choice = 0;
        while (choice < 4 && roll >= weights[choice]) roll -= weights[choice++];
        while (weights[choice] <= 0) ++choice;  // rounding at the top end
        switch (choice) {
            case 0: {
                // Takes one of the least used groups at random, which spreads the pairs over the
                // palette. The weight for this case is zero when fresh is empty, so fresh[0]
                // exists.
                int fewest = used[static_cast<std::size_t>(fresh[0])];
                for (int i : fresh) fewest = std::min(fewest, used[static_cast<std::size_t>(i)]);
                std::vector<int> least;
                for (int i : fresh) {
                    if (used[static_cast<std::size_t>(i)] == fewest) least.push_back(i);
                }
                const int g = Pick(random, least);
                ++used[static_cast<std::size_t>(g)];
                open.push_back(g);
                --opensLeft;
                plan.push_back({palette[static_cast<std::size_t>(g)].first, false, palette[static_cast<std::size_t>(g)].second});
                break;
            }
            case 1:
                bombOpen = true;
                --bombsLeft;
                plan.push_back({BoatType::BoomBoat, false, 0});
                break;
            case 2: {
                // Harder plans close the oldest icon, so every icon waits while others come and go.
                const std::size_t k = random.Chance(recipe.Difficulty) ? 0
                                                                     : static_cast<std::size_t>(random.Below(static_cast<int>(open.size())));
                // New icons are appended and erase keeps the order, so index 0 is the icon that
                // has waited longest.
                const int g = open[k];
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                plan.push_back({palette[static_cast<std::size_t>(g)].first, false, palette[static_cast<std::size_t>(g)].second});
                break;
            }
            case 3:
                bombOpen = false;
                plan.push_back({BoatType::BoomBoat, false, 0});
                break;
            default:
                --piratesLeft;
                ++piratesOut;
                plan.push_back({BoatType::Medium, true, -1});
                break;
        }
    }
    return plan;
}

// Draws a chain of one link, or two at a right angle, starting from a random post. The chance of a
// second link grows from 0.25 to 0.55 with difficulty.
bool PlaceChain(const LevelRecipe& recipe, Random& random, Board& board, std::vector<LevelChain>& chains, int id) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        LevelChain chain{id, {}};
        Cell at{random.Below(board.CellsX()), random.Below(board.CellsY())};
        chain.Posts.push_back(at);
        bool vertical = random.Chance(0.5);
        const int links = 1 + (random.Chance(0.25 + 0.3 * recipe.Difficulty) ? 1 : 0);
        for (int l = 0; l < links; ++l) {
            const int length = random.Between(2, 4);
            const int sign = random.Chance(0.5) ? 1 : -1;
            at = vertical ? Cell{at.X, at.Y + sign * length} : Cell{at.X + sign * length, at.Y};
            chain.Posts.push_back(at);
            vertical = !vertical;
        }
        const std::vector<Cell> cells = ChainCells(chain);
        bool fits = true;
        // Posts may have been drawn off the board; Free refuses those cells too. Nothing is marked
        // until all cells fit, so a failed try leaves the board unchanged.
        for (Cell c : cells) fits = fits && board.Free({c.X, c.Y, c.X + 1, c.Y + 1});
        if (!fits) continue;
        for (Cell c : cells) board.Set(c.X, c.Y, kObstacle);
        chains.push_back(chain);
        return true;
    }
    return false;
}

bool PlaceProp(const LevelRecipe& recipe, Random& random, Board& board, std::vector<LevelProp>& props) {
    // The recipe's kinds in turn, so a list of levels can show every kind; a kind that finds no
    // room gives way to any other.
    const std::size_t turn = props.size();
    for (int attempt = 0; attempt < 60; ++attempt) {
        std::string_view name;
        // The first 40 tries stick to the kind whose turn it is, and the last 20 draw from all
        // kinds. With two kinds in the recipe the third prop has turn 2 and goes back to the first
        // kind.
        if (!recipe.PropKinds.empty() && attempt < 40) {
            name = recipe.PropKinds[turn % recipe.PropKinds.size()];
        } else {
            name = PropKinds()[static_cast<std::size_t>(random.Below(static_cast<int>(PropKinds().size())))].Name;
        }
        if (!FindPropKind(name)) return false;
        const PropKind kind = *FindPropKind(name);
        LevelProp prop;
        prop.Kind = std::string(name);
        prop.Rotation = 90 * random.Below(4);
        const bool turned = prop.Rotation == 90 || prop.Rotation == 270;
        // A quarter turn swaps the sides: a kind 3 cells wide and 2 high takes 2 by 3 at 90 or 270
        // degrees.
        prop.CellsX = turned ? kind.HeightCells : kind.WidthCells;
        prop.CellsY = turned ? kind.WidthCells : kind.HeightCells;
        prop.Origin = {random.Below(board.CellsX() - prop.CellsX + 1), random.Below(board.CellsY() - prop.CellsY + 1)};
        const Rect r{prop.Origin.X, prop.Origin.Y, prop.Origin.X + prop.CellsX, prop.Origin.Y + prop.CellsY};
        if (!board.Free(r)) continue;
        board.Fill(r, kObstacle);
        props.push_back(prop);
        return true;
    }
    return false;
}

// The two lanes of a placed boat, and whether each is still clear of everything on the board so
// far. The flags go stale as soon as another boat is placed.
struct Lanes {
    Rect Ahead, Behind;
    bool AheadOpen, BehindOpen;
};

// A straight run of water along x or y for a shark, kept clear of boats and obstacles.
bool PlaceCorridor(Random& random, Board& board, std::vector<SharkPath>& sharks) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        const bool across = random.Chance(0.5);
        const int span = across ? board.CellsX() : board.CellsY();
        const int side = across ? board.CellsY() : board.CellsX();
        const int length = random.Between(std::min(5, span), std::min(span, 8));
        const int start = random.Below(span - length + 1);
        const int line = random.Between(2, side - 3);  // off the outer rows, where lanes only begin
        const Rect r = across ? Rect{start, line, start + length, line + 1} : Rect{line, start, line + 1, start + length};
        // Free also refuses corridor cells, so two sharks' corridors never cross or overlap.
        if (!board.Free(r)) continue;
        board.Fill(r, kCorridor);
        SharkPath path;
        path.Waypoints.push_back({r.X0, r.Y0});
        // The rectangle is half-open, so the last cell is one less: a run across from x 2 with
        // length 5 on row 4 is {2,4,7,5}, with waypoints (2,4) and (6,4).
        path.Waypoints.push_back({r.X1 - 1, r.Y1 - 1});
        sharks.push_back(path);
        return true;
    }
    return false;
}

// The sharks travel beside the map because BoardGrid and the solver's search work from the Level
// alone; Generate checks them separately.
struct Built {
    Level Map;
    std::vector<SharkPath> Sharks;
};

// One board for the recipe, or nothing when the boats do not fit this time.
std::optional<Built> Build(const LevelRecipe& recipe, Random& random) {
    Built built;
    Level& level = built.Map;
    level.Width = recipe.Width;
    level.Height = recipe.Height;
    Board board(recipe.Width, recipe.Height);
    // Corridors go down first, while the board is empty, because they need a long unbroken run of
    // free cells.
    for (int i = 0; i < recipe.Sharks; ++i) {
        if (!PlaceCorridor(random, board, built.Sharks)) return std::nullopt;
    }
    // Fences and ice share one counter, so no two chains on a level have the same id.
    int chainId = 0;
    for (int i = 0; i < recipe.Fences; ++i) {
        if (!PlaceChain(recipe, random, board, level.Fences, ++chainId)) return std::nullopt;
    }
    for (int i = 0; i < recipe.IceChains; ++i) {
        if (!PlaceChain(recipe, random, board, level.Ice, ++chainId)) return std::nullopt;
    }
    for (int i = 0; i < recipe.Props; ++i) {
        if (!PlaceProp(recipe, random, board, level.Props)) return std::nullopt;
    }

    // The map lists props by kind; keep that order so the board reads back the same.
    auto kindIndex = [](const LevelProp& p) {
        const auto& kinds = PropKinds();
        return std::find_if(kinds.begin(), kinds.end(), [&](const PropKind& k) { return k.Name == p.Kind; }) - kinds.begin();
    };
    std::stable_sort(level.Props.begin(), level.Props.end(),
                     [&](const LevelProp& a, const LevelProp& b) { return kindIndex(a) < kindIndex(b); });

    std::optional<std::vector<PlanItem>> plan = PlanBar(recipe, random);
    if (!plan) return std::nullopt;

    // Pirates that stay may stand anywhere; every boat placed later keeps a lane past them.
    for (int i = 0; i < recipe.StayingPirates; ++i) {
        bool placed = false;
        for (int attempt = 0; attempt < 60 && !placed; ++attempt) {
            LevelBoat pirate;
            pirate.Type = BoatType::Medium;
            pirate.Pirate = true;
            pirate.Colour = -1;
            pirate.Rotation = 90 * random.Below(4);
            pirate.Origin = {random.Below(board.CellsX() - pirate.CellsX() + 1), random.Below(board.CellsY() - pirate.CellsY() + 1)};
            const Rect f = Footprint(pirate);
            if (!board.Free(f)) continue;
            // Only the fact that the value is not negative matters to Free and Open. The fill has
            // to come before the push, so that it holds this boat's own index.
            board.Fill(f, static_cast<int>(level.Boats.size()));
            level.Boats.push_back(pirate);
            placed = true;
        }
        if (!placed) return std::nullopt;
    }

    // From difficulty 0 to 1 the reward for blocking grows from 0.5 to 5.5, and the penalty for
    // spots that are hard to shut in from 2 to 12.
    const double blockWeight = 0.5 + 5.0 * recipe.Difficulty;
    const double buryWeight = 2.0 + 10.0 * recipe.Difficulty;
    // Where each boat's twin sits in the exit order (-1 for pirates).
    std::vector<int> twin(plan->size(), -1);
    {
        // The second boat with a key is the twin of the waiting one. Erasing the entry lets the
        // group pair again later: for the order A B A B A A the twins are 0 and 2, 1 and 3, 4 and
        // 5.
        std::map<std::pair<int, int>, int> waiting;
        for (std::size_t i = 0; i < plan->size(); ++i) {
            const PlanItem& item = (*plan)[i];
            if (item.Pirate) continue;
            const std::pair<int, int> key{static_cast<int>(item.Type), item.Colour};
            auto it = waiting.find(key);
            if (it == waiting.end()) {
                waiting.emplace(key, static_cast<int>(i));
            } else {
                twin[i] = it->second;
                twin[static_cast<std::size_t>(it->second)] = static_cast<int>(i);
                waiting.erase(it);
            }
        }
    }
    const std::size_t staying = static_cast<std::size_t>(recipe.StayingPirates);
    // Boats follow the staying pirates in reverse exit order. With 2 staying pirates and 6 planned
    // exits, boat 2 leaves last (exit 5) and boat 3 before it (exit 4).
    auto exitOf = [&](std::size_t boatIndex) { return static_cast<int>(plan->size() - 1 - (boatIndex - staying)); };
    std::vector<Lanes> lanes;  // of the boats placed so far that must leave
    // Runs from the last exit to the first, so the boats on the board at each step are those that
    // leave later, plus the staying pirates.
    for (std::size_t k = plan->size(); k-- > 0;) {
        const PlanItem& item = (*plan)[k];
        // The lanes of the boats already placed, as they stand now.
        lanes.clear();
        // Skips the staying pirates, so lanes[li] belongs to boat staying + li, and the last entry
        // is the boat that leaves right after the one being placed.
        for (std::size_t j = static_cast<std::size_t>(recipe.StayingPirates); j < level.Boats.size(); ++j) {
            const LevelBoat& other = level.Boats[j];
            const Rect f = Footprint(other);
            Lanes l{board.Lane(f, other.AheadX(), other.AheadY()), board.Lane(f, -other.AheadX(), -other.AheadY()), false, false};
            l.AheadOpen = board.Open(l.Ahead);
            l.BehindOpen = board.Open(l.Behind);
            lanes.push_back(l);
        }
        double bestScore = -1e9;
        std::optional<LevelBoat> best;
        for (int rotation : {0, 90, 180, 270}) {
            LevelBoat boat;
            boat.Type = item.Type;
            boat.Pirate = item.Pirate;
            boat.Colour = item.Colour;
            boat.Rotation = rotation;
            for (int y = 0; y + boat.CellsY() <= board.CellsY(); ++y) {
                for (int x = 0; x + boat.CellsX() <= board.CellsX(); ++x) {
                    boat.Origin = {x, y};
                    const Rect f = Footprint(boat);
                    if (!board.Free(f)) continue;
                    // An empty lane (the boat at the edge) counts as clear.
                    const bool aheadClear = board.Open(board.Lane(f, boat.AheadX(), boat.AheadY()));
                    const bool behindClear = board.Open(board.Lane(f, -boat.AheadX(), -boat.AheadY()));
                    // This is what makes the planned order playable. The lane is clear of all that
                    // is placed so far, and any boat put into it afterwards leaves earlier, so it
                    // is gone when this boat's turn comes.
                    if (!aheadClear && !behindClear) continue;
                    int strong = 0, weak = 0, holds = 0;
                    bool blocksNext = false;
                    for (std::size_t li = 0; li < lanes.size(); ++li) {
                        const Lanes& l = lanes[li];
                        const bool hitsAhead = l.AheadOpen && l.Ahead.Intersects(f);
                        const bool hitsBehind = l.BehindOpen && l.Behind.Intersects(f);
                        const int openBefore = (l.AheadOpen ? 1 : 0) + (l.BehindOpen ? 1 : 0);
                        const int blocked = (hitsAhead ? 1 : 0) + (hitsBehind ? 1 : 0);
                        if (blocked == 0) continue;
                        // Only lanes that were still open count. Crossing one of two open lanes is
                        // weak, as the boat can still go the other way; crossing the only open
                        // one, or both, shuts it in and is strong.
                        if (blocked != openBefore) {
                            ++weak;
                            continue;
                        }
                        ++strong;
                        // Shutting in the boat that leaves next forces this one out first.
                        if (li + 1 == lanes.size()) blocksNext = true;
                        // Shutting in a boat whose twin leaves before this one keeps that icon
                        // waiting in the bar.
                        if (twin[static_cast<std::size_t>(exitOf(staying + li))] >= 0 &&
                            twin[static_cast<std::size_t>(exitOf(staying + li))] < static_cast<int>(k)) {
                            ++holds;
                        }
                    }
                    // A boat whose bow or stern touches the edge can never be shut in: fine for the
                    // first to leave, a giveaway for a boat meant to wait.
                    const bool atEdge = board.Lane(f, boat.AheadX(), boat.AheadY()).Empty() ||
                                        board.Lane(f, -boat.AheadX(), -boat.AheadY()).Empty();
                    // Grows from 0 for the first to leave towards 1 for the last. With 10 boats
                    // the last one has 0.9, while the first has 0 and pays no penalty for standing
                    // at the edge.
                    const double waits = static_cast<double>(k) / static_cast<double>(plan->size());
                    // With one way already shut for good, one more boat buries it.
                    const bool bothClear = aheadClear && behindClear;
                    // At difficulty 0, with waits 0.5, a spot that shuts in only the next boat
                    // earns 0.5 * (2 + 2) = 2. Standing at the edge with both ways clear costs 2 *
                    // 0.5 * 1.7 = 1.7. At difficulty 1 the same spot gets 22 - 10.2, so the random
                    // part, up to 1.5, sways easy boards far more than hard ones.
                    const double score = blockWeight * ((blocksNext ? 2.0 : 0.0) + 3.0 * holds + 2.0 * strong + weak) -
                                         buryWeight * waits * ((atEdge ? 1.0 : 0.0) + (bothClear ? 0.7 : 0.0)) +
                                         0.25 * board.Snugness(f) + 1.5 * random.Unit();
                    if (score > bestScore) {
                        bestScore = score;
                        best = boat;
                    }
                }
            }
        }
        if (!best) return std::nullopt;
        board.Fill(Footprint(*best), static_cast<int>(level.Boats.size()));
        level.Boats.push_back(*best);
    }
    // Needed before the level goes to the grid or the solver, where a tap names a boat by its
    // order number.
    AssignOrderNumbers(level);
    return built;
}

int RoundUpTo5(float seconds) { return static_cast<int>(std::ceil(seconds / 5.0f)) * 5; }

// The time budget: the stored order needs about `share` of it, and never less than 10 s is left.
int TimeBudget(float seconds, float share) {
    // A 31 s solution at share 0.6 needs 51.7 s, rounded up to 55. At share 1 the rounding gives
    // only 35, so the minimum of 41 wins. This minimum is not rounded to fives.
    const int least = static_cast<int>(std::ceil(seconds + LevelRules::kMinTimeMargin));
    return std::max(least, RoundUpTo5(seconds / std::clamp(share, 0.2f, 1.0f)));
}

}  // namespace

// Walks the taps with a clock and a mask of the boats still present. With no sharks each tap comes
// as soon as the move before it ends.
std::optional<std::vector<float>> Generator::Schedule(const Level& level, const std::vector<int>& taps,
                                                     const std::vector<SharkPath>& sharks) {
    std::optional<BoardGrid> grid = BoardGrid::Build(level);
    if (!grid) return std::nullopt;
    std::vector<SharkPatrol> patrols(sharks.begin(), sharks.end());
    float longest = 0;
    for (const SharkPatrol& p : patrols) longest = std::max(longest, p.CycleSeconds());
    std::vector<float> times;
    std::uint64_t present = grid->AllBoats();
    float t = kFirstTapSeconds;
    for (int order : taps) {
        const std::size_t i = static_cast<std::size_t>(order - 1);
        // Has to stay ahead of the lookups below, which index the boats without a check. The
        // index, order - 1, is the same for level.Boats and the grid.
        if (order < 1 || i >= level.Boats.size()) return std::nullopt;
        const int way = grid->LeaveWay(i, present);
        if (way == 0) return std::nullopt;
        const float ready = t;
        // Captures t by reference, so each call in the loop below tests the time as it has been
        // moved on.
        auto safe = [&] {
            for (const SharkPatrol& p : patrols) {
                if (!p.Safe(level.Boats[i], way, level.CellsX(), level.CellsY(), t)) return false;
            }
            return true;
        };
        // Kept to the file's three decimals, so what is checked is what the file holds.
        t = std::ceil(t * 1000.0f) / 1000.0f;
        while (!safe()) {
            t = std::ceil((t + 0.05f) * 1000.0f) / 1000.0f;
            // The wait is counted from the moment this tap became possible. After the longest
            // patrol cycle plus a second the order is given up.
            if (t > ready + longest + 1.0f) return std::nullopt;
        }
        times.push_back(t);
        // The boat is dropped from the mask only after its own way is settled; the taps after it
        // then see its cells as free.
        present &= ~(std::uint64_t{1} << i);
        t += way > 0 ? grid->Boats()[i].AheadSeconds : grid->Boats()[i].BehindSeconds;
    }
    return times;
}

std::optional<GeneratedLevel> Generator::Generate(const LevelRecipe& recipe, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<GeneratedLevel> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (recipe.Width < 1 || recipe.Height < 1 || recipe.Sizes.empty() || recipe.Pairs + recipe.BombPairs < 1) {
        return fail("the recipe asks for an empty board");
    }
    std::optional<GeneratedLevel> chosen;
    float chosenGap = 0;
    for (int candidate = 0; candidate < std::max(1, recipe.Candidates); ++candidate) {
        std::optional<GeneratedLevel> made;
        for (int attempt = 0; attempt < kAttempts && !made; ++attempt) {
            // Each attempt has its own stream: candidate 2, attempt 5 uses number 125. Nothing
            // else feeds the draws, so a recipe repeats its level. An extra draw anywhere in the
            // build shifts all those after it and changes the levels of existing seeds.
            Random random(Random::Mix(recipe.Seed, static_cast<std::uint64_t>(candidate * kAttempts + attempt)));
            std::optional<Built> built = Build(recipe, random);
            if (!built) continue;
            Level& level = built->Map;
            // Built before the step and time limits are set, so the solver looks for its gentlest
            // order without them.
            std::optional<BoardGrid> grid = BoardGrid::Build(level);
            if (!grid) continue;
            SolveResult solved = Solver::SolveGentlest(*grid);
            if (!solved.Solved) continue;
            const Solution& proof = solved.Best;

            // Every shark must lie across a lane the exit order drives, and the taps must find
            // their moments round it.
            std::vector<float> times;
            if (!built->Sharks.empty()) {
                bool crossed = true;
                for (const SharkPath& path : built->Sharks) {
                    const SharkPatrol patrol(path);
                    bool any = false;
                    // Replays the proof for each shark from a full board, because the way a boat
                    // takes depends on which boats have left by then.
                    std::uint64_t present = grid->AllBoats();
                    for (int order : proof.Taps) {
                        const std::size_t i = static_cast<std::size_t>(order - 1);
                        any = any || patrol.Crosses(level.Boats[i], grid->LeaveWay(i, present), level.CellsX(), level.CellsY());
                        present &= ~(std::uint64_t{1} << i);
                    }
                    crossed = crossed && any;
                }
                if (!crossed) continue;
                std::optional<std::vector<float>> schedule = Schedule(level, proof.Taps, built->Sharks);
                if (!schedule) continue;
                times = std::move(*schedule);
            }
            // The limit comes from the length of the solver's order: 12 taps with a margin of 4
            // give 16 steps, or more if the rules' minimum margin is larger.
            if (recipe.BombPairs > 0) level.StepLimit = static_cast<int>(proof.Taps.size()) + std::max(recipe.StepMargin, LevelRules::kMinStepMargin);
            // The grid copies the limits out of the level, so it is rebuilt here; the old one
            // would replay the proof without the step limit.
            grid = BoardGrid::Build(level);
            ReplayResult replay = Solver::Replay(*grid, proof.Taps);
            if (!replay.Won) continue;
            if (!times.empty()) {
                const std::size_t last = static_cast<std::size_t>(proof.Taps.back() - 1);
                float lastMove = 0;
                std::uint64_t present = grid->AllBoats();
                for (int order : proof.Taps) {
                    const std::size_t i = static_cast<std::size_t>(order - 1);
                    const int way = grid->LeaveWay(i, present);
                    if (i == last) lastMove = way > 0 ? grid->Boats()[i].AheadSeconds : grid->Boats()[i].BehindSeconds;
                    present &= ~(std::uint64_t{1} << i);
                }
                // The replay knows nothing of the waits for sharks, so its seconds are replaced by
                // the last tap's time plus that boat's move and the settling of the bar. This must
                // come before the time budget, which is worked out from it.
                replay.Played.Seconds = times.back() + lastMove + LevelRules::kBarSettleSeconds;
            }
            // Levels with bomb pairs already have a step limit and get no time limit, even if the
            // recipe asks for one.
            if (recipe.TimeLimit && recipe.BombPairs == 0) level.TimeLimit = TimeBudget(replay.Played.Seconds, recipe.TimeShare);
            GeneratedLevel g;
            // From here on level refers to a moved-from map, so the code below reads g.Map.
            g.Map = std::move(level);
            g.Proof = replay.Played;
            g.Sharks = built->Sharks;
            g.Times = std::move(times);
            const std::vector<std::array<float, 2>> hazards = SharkPatrol::Hazards(g.Map, g.Sharks);
            // The grid is built once more so that the casual games are played under the time limit
            // just set.
            g.CasualLoss = Solver::CasualLossRate(*BoardGrid::Build(g.Map), kCasualGames,
                                                  Random::Mix(recipe.Seed, 0xCA5A1ull + static_cast<std::uint64_t>(candidate)),
                                                  g.Sharks.empty() ? nullptr : &hazards);
            made = std::move(g);
        }
        // A candidate that used up its attempts is skipped; the others still compete.
        if (!made) continue;
        // The bar counts double: a route that must hold one icon more is what a player feels most.
        const float gap = 2.0f * static_cast<float>(std::abs(made->Proof.MaxBar - recipe.TargetBar)) +
                          2.0f * std::fabs(made->CasualLoss - recipe.TargetLoss);
        // The strict comparison keeps the earlier candidate on a tie. A bar of 3 against a target
        // of 2, with a loss of 0.3 against 0.2, makes a gap of 2.2.
        if (!chosen || gap < chosenGap) {
            chosen = std::move(made);
            chosenGap = gap;
        }
    }
    // Reached only when no candidate produced a board, so a single success is enough, however far
    // it lies from the targets.
    if (!chosen) return fail("no board fits the recipe (seed " + std::to_string(recipe.Seed) + ")");
    return chosen;
}

}  // namespace ostrivo::levelgen
