/*
 * Builds small boards in memory, turns them into map text and checks that text from two sides. The
 * first test sends a full sample board through the writer, the map parser and the level reader and
 * expects an equal board back, then looks for exact attributes in the text. The second looks at a
 * board whose limit layer has nothing in it.
 */
#include "tools/levelgen/LevelWriter.h"

#include <gtest/gtest.h>

#include "engine/tmx/TmxReader.h"
#include "tools/levelgen/LevelReader.h"

namespace ostrivo::levelgen {
namespace {

LevelBoat Boat(BoatType type, int colour, int rotation, Cell origin, bool pirate = false) {
    LevelBoat b;
    b.Type = type;
    b.Colour = colour;
    b.Rotation = rotation;
    b.Origin = origin;
    b.Pirate = pirate;
    return b;
}

// Mixes three hull sizes, a pirate with colour -1, bomb boats, two fences, ice and two props.
// Together they make 7 boats, 4 fence points, 2 ice cells and 2 props, so 15 objects, and the next
// free object id must be 16.
Level Sample() {
    Level level;
    level.Name = "sample.tmx";
    level.Width = 5;
    level.Height = 8;
    level.Boats = {
        Boat(BoatType::Big, 11, 270, {0, 0}),  Boat(BoatType::Small, 0, 0, {0, 2}),
        Boat(BoatType::Medium, 4, 180, {2, 2}), Boat(BoatType::Small, 0, 90, {4, 2}),
        Boat(BoatType::Medium, -1, 0, {8, 2}, true), Boat(BoatType::BoomBoat, 0, 90, {0, 6}),
        Boat(BoatType::BoomBoat, 0, 0, {4, 6}),
    };
    level.Fences = {{1, {{0, 12}, {4, 12}}}, {2, {{9, 9}, {9, 15}}}};
    level.Ice = {{3, {{6, 0}, {7, 0}}}};
    level.Props = {{"StaticProp1x1", 0, {2, 14}, 2, 2}, {"StaticProp0_3x0_3", 0, {6, 14}, 1, 1}};
    level.StepLimit = 12;
    // Numbers depend on the full boat list, so this comes after the last boat is added.
    AssignOrderNumbers(level);
    return level;
}

TEST(LevelWriter, WritesAMapThatReadsBackAsTheSameBoard) {
    const Level level = Sample();
    const std::string tmx = LevelWriter::ToTmx(level);
    engine::TmxReadResult read = engine::TmxReader::ReadString(tmx, "sample.tmx");
    ASSERT_TRUE(read.Ok()) << read.Error();
    LevelReadResult back = LevelReader::FromMap(read.Map());
    ASSERT_TRUE(back.Value) << back.Error;
    EXPECT_EQ(*back.Value, level);

    // What the Tiled editor needs to open it, and nothing it would reject.
    for (const char* part : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "version=\"1.10\"", "tiledversion=",
                             "orientation=\"orthogonal\"", "renderorder=\"right-down\"", "width=\"5\" height=\"8\"",
                             "tilewidth=\"48\" tileheight=\"48\"", "infinite=\"0\"", "nextlayerid=\"10\"", "nextobjectid=\"16\"",
                             "<point/>"}) {
        EXPECT_NE(tmx.find(part), std::string::npos) << part;
    }
    // Point objects at footprint centres: the big boat across the top-left corner, 2 x 1 tiles.
    EXPECT_NE(tmx.find("<object id=\"4\" x=\"48\" y=\"24\" width=\"0\" height=\"0\" rotation=\"270\">"), std::string::npos) << tmx;
}

TEST(LevelWriter, KeepsALimitLayerWithoutObjects) {
    Level level = Sample();
    level.StepLimit = 0;
    level.TimeLimit = 95;
    // Without bomb boats nothing is left to place on a limit layer, so the time limit of 95 must
    // survive as a property of an empty group.
    std::erase_if(level.Boats, [](const LevelBoat& b) { return b.Type == BoatType::BoomBoat; });
    AssignOrderNumbers(level);
    const std::string tmx = LevelWriter::ToTmx(level);
    EXPECT_EQ(tmx.find("StepLimit"), std::string::npos);
    EXPECT_NE(tmx.find("<objectgroup id=\"9\" name=\"TimesLimit\">\n  <properties>\n   <property name=\"1\" type=\"int\" value=\"95\"/>"),
              std::string::npos)
        << tmx;
}

}  // namespace
}  // namespace ostrivo::levelgen
