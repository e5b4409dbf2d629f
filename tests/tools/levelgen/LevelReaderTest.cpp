/*
 * Builds small TMX maps as text and checks what LevelReader makes of them. The helpers nest:
 * Point() gives an object, Layer() wraps objects, Map() wraps layers, and ReadText() parses the
 * text and hands the map to the reader. Positions are in pixels with 48 to a tile, while the level
 * counts cells of 24, so the expected origins are worked out from centres and boat sizes. The
 * tests cover the fixed numbering of boats, the splitting of chains, and the error messages.
 */
#include "tools/levelgen/LevelReader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tmx/TmxReader.h"

namespace ostrivo::levelgen {
namespace {

LevelReadResult ReadText(const std::string& text) {
    engine::TmxReadResult read = engine::TmxReader::ReadString(text, "test.tmx");
    // A parse error takes the same form as a reader error, so the tests treat both alike.
    if (!read.Ok()) return {std::nullopt, read.Error()};
    return LevelReader::FromMap(read.Map());
}

// The board is 4 x 6 tiles, which makes 8 x 12 cells; the expected origins and the
// outside-the-board case depend on it.
std::string Map(const std::string& layers) {
    return R"(<map orientation="orthogonal" width="4" height="6" tilewidth="48" tileheight="48">)" + layers + "</map>";
}

std::string Layer(const std::string& name, const std::string& objects, const std::string& property = "") {
    std::string text = "<objectgroup name=\"" + name + "\">";
    // The layer's number travels in a property named 1. An empty argument leaves the whole
    // properties block out.
    if (!property.empty()) text += "<properties><property name=\"1\" type=\"int\" value=\"" + property + "\"/></properties>";
    return text + objects + "</objectgroup>";
}

// The point marks the centre of a boat or prop. A small boat at (24, 120) is centred on cell
// position (1, 5), and being 2 x 2 cells it has its origin at {0, 4}.
std::string Point(int id, int x, int y, int rotation = 0) {
    return "<object id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" rotation=\"" + std::to_string(rotation) + "\"><point/></object>";
}

// Layers on purpose out of the numbering order: the file order of layers must not matter, the
// object order inside a layer must.
const std::string kScrambled = Map(
    Layer("StepLimit", Point(1, 24, 36), "9") +
    Layer("Pirate1", Point(2, 84, 24, 90)) +
    Layer("Boat3_2Purple", Point(3, 168, 48)) +
    Layer("Boat1_2Orange", Point(4, 24, 120) + Point(5, 72, 120, -180)) +
    Layer("Boat1_1LightOrange", Point(6, 120, 120)) +
    Layer("Boat2_1LightGreen", Point(7, 24, 228)) +
    Layer("Boat1_1LightGreen", Point(8, 72, 216)) +
    Layer("TimesLimit", "", "45") +
    Layer("TotalSteps", ""));

TEST(LevelReader, NumbersBoatsInTheLoadersFixedOrderOnEveryLoad) {
    struct Expected {
        Cell origin;
        int order;
        BoatType type;
        int colour;
        bool pirate;
        int rotation;
    };
    // Colours of the second family are stored six higher: colour 0 becomes 6 and colour 5 becomes
    // 11. The turned pirate at (84, 24) is three cells wide, so its centre at 3.5 gives the origin
    // column 2.
    const Expected expected[] = {
        {{4, 4}, 1, BoatType::Small, 0, false, 0},     // colour 0, small, first family
        {{0, 4}, 2, BoatType::Small, 6, false, 0},     // colour 0, small, second family, in layer order
        {{2, 4}, 3, BoatType::Small, 6, false, 180},   // -180 as stored reads as a half turn
        {{2, 8}, 4, BoatType::Small, 1, false, 0},     // colour 1 small before colour 1 medium
        {{0, 8}, 5, BoatType::Medium, 1, false, 0},
        {{6, 0}, 6, BoatType::Big, 11, false, 0},      // colour 5, big, second family: last boat layer
        {{2, 0}, 7, BoatType::Medium, -1, true, 90},   // pirates after every boat layer
        {{0, 0}, 8, BoatType::BoomBoat, 0, false, 0},  // bomb boats last
    };
    // Loads the same text twice, so that numbering which depends on state from an earlier load
    // would fail.
    for (int load = 0; load < 2; ++load) {
        LevelReadResult read = ReadText(kScrambled);
        ASSERT_TRUE(read.Value) << read.Error;
        const Level& level = *read.Value;
        // Fatal, because the loop below indexes expected by the boat's position.
        ASSERT_EQ(level.Boats.size(), std::size(expected));
        for (std::size_t i = 0; i < level.Boats.size(); ++i) {
            const LevelBoat& boat = level.Boats[i];
            const Expected& e = expected[i];
            EXPECT_EQ(boat.Origin, e.origin) << "boat " << i;
            EXPECT_EQ(boat.Order, e.order) << "boat " << i;
            EXPECT_EQ(boat.Type, e.type) << "boat " << i;
            EXPECT_EQ(boat.Colour, e.colour) << "boat " << i;
            EXPECT_EQ(boat.Pirate, e.pirate) << "boat " << i;
            EXPECT_EQ(boat.Rotation, e.rotation) << "boat " << i;
        }
        // The StepLimit layer supplies two things: its property is the limit of 9, and its point
        // is the bomb boat at {0, 0}.
        EXPECT_EQ(level.StepLimit, 9);
        EXPECT_EQ(level.TimeLimit, 45);
        EXPECT_TRUE(level.IsStepLevel());
        EXPECT_FALSE(level.IsTimeLevel());  // a step level ignores its time
    }
}

TEST(LevelReader, ChainsSplitOnChainIdAndPropsTakeTheirFootprint) {
    const std::string chainId = "<properties><property name=\"1\" type=\"int\" value=\"";
    // Unlike Layer(), this puts the property on the object itself, where it holds the chain id of
    // that post.
    auto post = [&](int id, int x, int y, int chain) {
        return "<object id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\">" +
               chainId + std::to_string(chain) + "\"/></properties><point/></object>";
    };
    // Posts sit at cell centres (12 px into a 24 px cell); ids 1, 1, 2, 1 give three chains.
    LevelReadResult read = ReadText(Map(Layer("Barriers", post(1, 12, 12, 1) + post(2, 84, 12, 1) + post(3, 12, 60, 2) +
                                                              post(4, 12, 108, 1)) +
                                        Layer("StaticProp1x0_5WoodLog", Point(5, 132, 120, 90))));
    ASSERT_TRUE(read.Value) << read.Error;
    const Level& level = *read.Value;
    // A chain ends where the id changes from one post to the next. The last post has id 1 again
    // but does not rejoin the first chain.
    ASSERT_EQ(level.Fences.size(), 3u);
    EXPECT_EQ(level.Fences[0].Posts, (std::vector<Cell>{{0, 0}, {3, 0}}));
    EXPECT_EQ(level.Fences[1].Posts, (std::vector<Cell>{{0, 2}}));
    EXPECT_EQ(level.Fences[2].Posts, (std::vector<Cell>{{0, 4}}));
    // Posts come first, then the cells between them, so the order is 0, 3, 1, 2 and not left to
    // right.
    EXPECT_EQ(ChainCells(level.Fences[0]), (std::vector<Cell>{{0, 0}, {3, 0}, {1, 0}, {2, 0}}));
    ASSERT_EQ(level.Props.size(), 1u);
    // 1 x 0.5 tiles turned a quarter: 1 cell across, 2 along.
    EXPECT_EQ(level.Props[0].CellsX, 1);
    EXPECT_EQ(level.Props[0].CellsY, 2);
    // The centre (132, 120) lies at cell position (5.5, 5). Half the turned footprint, 0.5 and 1,
    // comes off to give {5, 4}.
    EXPECT_EQ(level.Props[0].Origin, (Cell{5, 4}));
}

TEST(LevelReader, BrokenMapsGiveClearErrors) {
    struct Case {
        const char* label;
        std::string text;
        const char* message;
    };
    // Each case breaks one thing. In pixels, 30 / 48 is 0.625 tiles, and 216 / 48 is 4.5 tiles on
    // a board 4 wide. The overlapping boats share column 1: the small one covers columns 0 and 1,
    // the pirate 1 and 2.
    const Case cases[] = {
        {"bad xml", "<map orientation=\"orthogonal\"", "test.tmx:1:"},
        {"unknown layer", Map(Layer("Boats", Point(1, 24, 24))), "test.tmx: unknown layer 'Boats'"},
        {"repeated layer", Map(Layer("Ice", "") + Layer("Ice", "")), "test.tmx: layer 'Ice' appears more than once"},
        {"odd angle", Map(Layer("Boat1_1Blue", Point(3, 24, 24, 45))),
         "test.tmx: object 3 of layer 'Boat1_1Blue': rotation 45 is not a quarter turn"},
        {"off the lattice", Map(Layer("Boat1_1Blue", Point(4, 30, 24))),
         "test.tmx: object 4 of layer 'Boat1_1Blue' at (0.625, 0.5) tiles is not on the half-tile lattice"},
        {"off the board", Map(Layer("Boat1_1Blue", Point(5, 216, 24))),
         "test.tmx: object 5 of layer 'Boat1_1Blue' lies outside the 4 x 6 board"},
        {"overlap", Map(Layer("Boat1_1Blue", Point(6, 24, 24)) + Layer("Pirate1", Point(7, 48, 36))),
         "test.tmx: boats 1 and 2 overlap"},
        {"on a post", Map(Layer("Boat1_1Blue", Point(8, 24, 24)) + Layer("Ice", Point(9, 12, 12))),
         "test.tmx: boat 1 lies on a post, a chain or a prop"},
    };
    for (const Case& c : cases) {
        LevelReadResult read = ReadText(c.text);
        EXPECT_FALSE(read.Value) << c.label;
        // Only a part has to match, since the XML error is fixed here no further than the file
        // name and line.
        EXPECT_NE(read.Error.find(c.message), std::string::npos) << c.label << ": " << read.Error;
    }
}

}  // namespace
}  // namespace ostrivo::levelgen
