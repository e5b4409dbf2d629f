/*
 * Converts a TMX map into a Level in half-tile cells, or returns an error. FromFile parses the
 * file and passes the map to FromMap, whose Builder takes the object layers in turn, picks a
 * reader by the layer's name, numbers the boats and finally looks for overlaps. The first failure
 * stops the work. ReadOrigin is the common path for boats, posts and props, so what reaches the
 * overlap check lies on the board.
 */
#include "tools/levelgen/LevelReader.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/tmx/TmxReader.h"

namespace ostrivo::levelgen {
namespace {

constexpr double kEpsilon = 1e-3;

// Accepts values within 0.001 of a whole number: 2.9996 becomes 3, while 2.99 is refused and
// leaves out unchanged.
bool ToInt(double value, int& out) {
    const double rounded = std::round(value);
    if (std::fabs(value - rounded) > kEpsilon) return false;
    out = static_cast<int>(rounded);
    return true;
}

std::string FormatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Holds the map by reference, so the map must outlive it. Build runs once; after that either Take
// moves the level out or Error tells why there is none.
class Builder {
public:
    explicit Builder(const engine::TmxMap& map) : m_map(map) {
        m_level.Name = map.SourceName;
        m_level.Width = map.Width;
        m_level.Height = map.Height;
    }

    bool Build() {
        std::set<std::string> seen;
        for (const engine::TmxObjectGroup& group : m_map.ObjectGroups) {
            if (!seen.insert(group.Name).second) {
                return Fail("layer '" + group.Name + "' appears more than once; the game reads only the first");
            }
            if (!ReadLayer(group)) return false;
        }
        // Numbering sorts the boats, so it has to precede CheckOverlaps, which stores boat indices
        // and quotes order numbers.
        AssignOrderNumbers(m_level);
        return CheckOverlaps();
    }

    Level Take() { return std::move(m_level); }
    const std::string& Error() const { return m_error; }

private:
    // Returns false so that a caller can record the error and leave in one statement.
    bool Fail(const std::string& what) {
        m_error = m_map.SourceName + ": " + what;
        return false;
    }

    std::string Where(const engine::TmxObjectGroup& group, const engine::TmxObject& object) const {
        return "object " + std::to_string(object.Id) + " of layer '" + group.Name + "'";
    }

    bool ReadRotation(const engine::TmxObjectGroup& group, const engine::TmxObject& object, int& rotation) {
        // The remainder keeps its sign, so -90 stays -90 until the next line makes it 270; 450
        // gives 90.
        double r = std::fmod(static_cast<double>(object.Rotation), 360.0);
        if (r < 0) r += 360.0;
        int whole = 0;
        if (!ToInt(r, whole) || whole % 90 != 0) {
            return Fail(Where(group, object) + ": rotation " + FormatNumber(object.Rotation) + " is not a quarter turn");
        }
        // A value just under a full turn, such as 359.9996, rounds to 360 and is stored as 0.
        rotation = whole % 360;
        return true;
    }

    // The footprint's top-left cell from the object's point at the footprint centre.
    bool ReadOrigin(const engine::TmxObjectGroup& group, const engine::TmxObject& object, int cellsX, int cellsY, Cell& origin) {
        // Positions are in tiles of two cells. A footprint 2 cells wide centred at 1.5 starts at 2
        // * 1.5 - 1 = cell 2. A single post centred at 1.25 also starts at cell 2, but at 1.5 it
        // gives 2.5 and is refused.
        const double x = 2.0 * object.Bounds.X - cellsX / 2.0;
        const double y = 2.0 * object.Bounds.Y - cellsY / 2.0;
        if (!ToInt(x, origin.X) || !ToInt(y, origin.Y)) {
            return Fail(Where(group, object) + " at (" + FormatNumber(object.Bounds.X) + ", " + FormatNumber(object.Bounds.Y) +
                        ") tiles is not on the half-tile lattice for its footprint");
        }
        if (origin.X < 0 || origin.Y < 0 || origin.X + cellsX > m_level.CellsX() || origin.Y + cellsY > m_level.CellsY()) {
            return Fail(Where(group, object) + " lies outside the " + std::to_string(m_level.Width) + " x " +
                        std::to_string(m_level.Height) + " board");
        }
        return true;
    }

    bool ReadBoats(const engine::TmxObjectGroup& group, BoatType type, bool pirate, int colour) {
        for (const engine::TmxObject& object : group.Objects) {
            LevelBoat boat;
            boat.Type = type;
            boat.Pirate = pirate;
            boat.Colour = colour;
            // Rotation comes first because CellsX and CellsY swap length and width by it.
            if (!ReadRotation(group, object, boat.Rotation)) return false;
            if (!ReadOrigin(group, object, boat.CellsX(), boat.CellsY(), boat.Origin)) return false;
            m_level.Boats.push_back(boat);
        }
        return true;
    }

    bool ReadChains(const engine::TmxObjectGroup& group, std::vector<LevelChain>& chains) {
        bool first = true;
        for (const engine::TmxObject& object : group.Objects) {
            const int id = object.Properties.GetInt(kPropertyId);
            // A change of id starts a new chain, so ids 1, 1, 2, 1 make three chains. The first
            // flag avoids calling back() on an empty list.
            if (first || chains.back().Id != id) chains.push_back({id, {}});
            first = false;
            Cell post;
            if (!ReadOrigin(group, object, 1, 1, post)) return false;
            chains.back().Posts.push_back(post);
        }
        return true;
    }

    bool ReadProps(const engine::TmxObjectGroup& group, const PropKind& kind) {
        for (const engine::TmxObject& object : group.Objects) {
            LevelProp prop;
            prop.Kind = std::string(kind.Name);
            if (!ReadRotation(group, object, prop.Rotation)) return false;
            const bool turned = prop.Rotation == 90 || prop.Rotation == 270;
            // A quarter turn swaps the sides: a prop of 4 x 2 cells covers 2 x 4.
            prop.CellsX = turned ? kind.HeightCells : kind.WidthCells;
            prop.CellsY = turned ? kind.WidthCells : kind.HeightCells;
            if (!ReadOrigin(group, object, prop.CellsX, prop.CellsY, prop.Origin)) return false;
            m_level.Props.push_back(prop);
        }
        return true;
    }

    bool ReadLayer(const engine::TmxObjectGroup& group) {
        const std::string& name = group.Name;
        if (auto layer = FindBoatLayer(name)) return ReadBoats(group, layer->Type, false, layer->Colour);
        if (name == kLayerPirates) return ReadBoats(group, BoatType::Medium, true, -1);
        if (name == kLayerStepLimit) {
            // This layer carries two things: its property is the move limit and its objects are
            // the bomb boats.
            m_level.StepLimit = group.Properties.GetInt(kPropertyId);
            return ReadBoats(group, BoatType::BoomBoat, false, 0);
        }
        if (name == kLayerFences) return ReadChains(group, m_level.Fences);
        if (name == kLayerIce) return ReadChains(group, m_level.Ice);
        if (name == kLayerTimesLimit) {
            m_level.TimeLimit = group.Properties.GetInt(kPropertyId);
            return true;
        }
        if (name == kLayerTotalSteps) return true;  // the game gives it no effect
        if (auto kind = FindPropKind(name)) return ReadProps(group, *kind);
        // The dormant target play reads "<boat layer>_T"; the game never switches it on.
        if (name.size() > 2 && name.ends_with("_T") && FindBoatLayer(std::string_view(name).substr(0, name.size() - 2))) return true;
        // An unrecognised name fails the whole read, so a mistyped layer cannot silently drop its
        // boats.
        return Fail("unknown layer '" + name + "'");
    }

    bool CheckOverlaps() {
        const std::vector<std::uint8_t> obstacles = m_level.ObstacleCells();
        // Holds the index of the boat on each cell, -1 while no boat has claimed it. Obstacles may
        // share cells with one another; only boats are tested.
        std::vector<int> owner(obstacles.size(), -1);
        for (std::size_t i = 0; i < m_level.Boats.size(); ++i) {
            const LevelBoat& boat = m_level.Boats[i];
            for (int y = 0; y < boat.CellsY(); ++y) {
                for (int x = 0; x < boat.CellsX(); ++x) {
                    const std::size_t cell = static_cast<std::size_t>((boat.Origin.Y + y) * m_level.CellsX() + boat.Origin.X + x);
                    if (obstacles[cell]) return Fail("boat " + std::to_string(boat.Order) + " lies on a post, a chain or a prop");
                    if (owner[cell] >= 0) {
                        return Fail("boats " + std::to_string(m_level.Boats[static_cast<std::size_t>(owner[cell])].Order) + " and " +
                                    std::to_string(boat.Order) + " overlap");
                    }
                    owner[cell] = static_cast<int>(i);
                }
            }
        }
        return true;
    }

    const engine::TmxMap& m_map;
    Level m_level;
    std::string m_error;
};

}  // namespace

LevelReadResult LevelReader::FromMap(const engine::TmxMap& map) {
    Builder builder(map);
    if (!builder.Build()) return {std::nullopt, builder.Error()};
    return {builder.Take(), {}};
}

LevelReadResult LevelReader::FromFile(const std::string& path) {
    engine::TmxReadResult read = engine::TmxReader::ReadFile(path);
    // Parser errors are passed on as they are, without the map name that Fail puts in front.
    if (!read.Ok()) return {std::nullopt, read.Error()};
    return FromMap(read.Map());
}

}  // namespace ostrivo::levelgen
