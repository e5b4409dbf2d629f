/*
 * Feeds map texts to the reader and checks the resulting map or the error message. A good map goes
 * through ReadString and, written to disk, through ReadFile; a table of small broken maps covers
 * the refusals. Either way the result is asked Ok first, and then Map or Error is read. Positions
 * and sizes come out in tiles rather than pixels, and the source name handed in is the prefix of
 * the error text.
 */
#include "engine/tmx/TmxReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

// A 4 x 6 map with 48-pixel tiles: a tile layer, map and layer properties, point and rectangle
// objects, a "class" attribute, and a layer inside a group.
const char* const kGoodMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down"
     width="4" height="6" tilewidth="48" tileheight="32" infinite="0" nextlayerid="5" nextobjectid="9">
 <properties>
  <property name="Theme" value="harbour"/>
 </properties>
 <layer id="1" name="Water" width="4" height="6">
  <data encoding="csv">0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0</data>
 </layer>
 <objectgroup id="2" name="Boat1_1Blue">
  <object id="3" x="24" y="48" rotation="90"><point/></object>
  <object id="5" name="tail" type="hull" x="120" y="16" width="48" height="64" rotation="-180"/>
 </objectgroup>
 <objectgroup id="3" name="StepLimit">
  <properties>
   <property name="1" type="int" value="14"/>
  </properties>
  <object id="7" class="bomb" x="0" y="0"><point/></object>
 </objectgroup>
 <group id="4" name="Fences">
  <objectgroup id="6" name="Barriers">
   <object id="8" x="36" y="40">
    <properties>
     <property name="1" type="int" value="2"/>
     <property name="Note">first
line</property>
    </properties>
    <point/>
   </object>
  </objectgroup>
 </group>
</map>
)";

TEST(TmxReader, ReadsMapLayersAndObjectsInTiles) {
    // Nothing is read from disk here; the second argument merely names the source for SourceName
    // and for messages.
    TmxReadResult result = TmxReader::ReadString(kGoodMap, "good.tmx");
    ASSERT_TRUE(result.Ok()) << result.Error();
    const TmxMap& map = result.Map();
    EXPECT_EQ(map.SourceName, "good.tmx");
    // Width differs from height for both the map and its tiles, so a swapped pair would show up.
    EXPECT_EQ(map.Width, 4);
    EXPECT_EQ(map.Height, 6);
    EXPECT_EQ(map.TileWidth, 48);
    EXPECT_EQ(map.TileHeight, 32);
    // The file spells it "Theme": property names ignore case, unlike the layer names checked
    // below.
    EXPECT_EQ(map.Properties.GetString("theme"), "harbour");

    ASSERT_EQ(map.ObjectGroups.size(), 3u);  // the tile layer is dropped, the group flattened
    EXPECT_EQ(map.ObjectGroups[0].Name, "Boat1_1Blue");
    EXPECT_EQ(map.ObjectGroups[1].Name, "StepLimit");
    EXPECT_EQ(map.ObjectGroups[2].Name, "Barriers");
    // This property belongs to the layer itself, not to an object in it, and its name is the text
    // "1", not an index.
    EXPECT_EQ(map.FindObjectGroup("StepLimit")->Properties.GetInt("1"), 14);
    EXPECT_EQ(map.FindObjectGroup("Water"), nullptr);
    EXPECT_EQ(map.FindObjectGroup("steplimit"), nullptr);  // layer names are exact

    struct Expected {
        const char* layer;
        // Position within the layer's Objects, which follows the order in the file; it is
        // unrelated to the object's id.
        std::size_t index;
        int id;
        const char* name;
        const char* type;
        TmxBounds bounds;
        float rotation;
    };
    // X and width are divided by the tile width 48, Y and height by the tile height 32. The object
    // with id 5 has x 120 / 48 = 2.5, y 16 / 32 = 0.5, width 48 / 48 = 1 and height 64 / 32 = 2.
    // Points have no size, and rotation stays in degrees with its sign. Type is filled from either
    // attribute: "hull" comes from type, "bomb" from class.
    const Expected expected[] = {
        {"Boat1_1Blue", 0, 3, "", "", {0.5f, 1.5f, 0.0f, 0.0f}, 90.0f},
        {"Boat1_1Blue", 1, 5, "tail", "hull", {2.5f, 0.5f, 1.0f, 2.0f}, -180.0f},
        {"StepLimit", 0, 7, "", "bomb", {0.0f, 0.0f, 0.0f, 0.0f}, 0.0f},
        {"Barriers", 0, 8, "", "", {0.75f, 1.25f, 0.0f, 0.0f}, 0.0f},
    };
    for (const Expected& e : expected) {
        const TmxObjectGroup* group = map.FindObjectGroup(e.layer);
        // These two checks stop the test before a null group or an index past the end is used.
        ASSERT_NE(group, nullptr) << e.layer;
        ASSERT_LT(e.index, group->Objects.size()) << e.layer;
        const TmxObject& object = group->Objects[e.index];
        EXPECT_EQ(object.Id, e.id);
        EXPECT_EQ(object.Name, e.name) << e.id;
        EXPECT_EQ(object.Type, e.type) << e.id;
        EXPECT_FLOAT_EQ(object.Bounds.X, e.bounds.X) << e.id;
        EXPECT_FLOAT_EQ(object.Bounds.Y, e.bounds.Y) << e.id;
        EXPECT_FLOAT_EQ(object.Bounds.Width, e.bounds.Width) << e.id;
        EXPECT_FLOAT_EQ(object.Bounds.Height, e.bounds.Height) << e.id;
        EXPECT_FLOAT_EQ(object.Rotation, e.rotation) << e.id;
    }
    const TmxObject& post = map.FindObjectGroup("Barriers")->Objects[0];
    EXPECT_EQ(post.Properties.GetInt("1"), 2);
    // This value is written as the element's text instead of a value attribute, and its line break
    // must survive.
    EXPECT_EQ(post.Properties.GetString("note"), "first\nline");
}

TEST(TmxReader, BrokenMapsNameTheFileAndTheFault) {
    // A valid map start left open on purpose: the cases that use it add one faulty layer and the
    // closing tag, so the header cannot be what is refused.
    const std::string head = R"(<map orientation="orthogonal" width="3" height="5" tilewidth="48" tileheight="48">)";
    struct Case {
        const char* label;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"bad xml", "<map orientation=\"orthogonal\" width=\"3\">\n<objectgroup name=\"Ice\">\n</map>",
         "broken.tmx:3:3: malformed XML"},
        {"empty text", "", "broken.tmx:1:1: malformed XML"},
        {"not a map", "<tileset name=\"x\"/>", "broken.tmx: not a TMX map (the root element is 'tileset'"},
        {"isometric", R"(<map orientation="isometric" width="3" height="5" tilewidth="48" tileheight="24"/>)",
         "broken.tmx: orientation 'isometric' is not supported; only orthogonal maps can be read"},
        {"no orientation", R"(<map width="3" height="5" tilewidth="48" tileheight="48"/>)",
         "broken.tmx: map attribute 'orientation' is missing"},
        {"no width", R"(<map orientation="orthogonal" height="5" tilewidth="48" tileheight="48"/>)",
         "broken.tmx: map attribute 'width' is missing"},
        {"zero tile height", R"(<map orientation="orthogonal" width="3" height="5" tilewidth="48" tileheight="0"/>)",
         "broken.tmx: map attribute 'tileheight' is not a positive whole number: '0'"},
        {"wordy tile width", R"(<map orientation="orthogonal" width="3" height="5" tilewidth="wide" tileheight="48"/>)",
         "broken.tmx: map attribute 'tilewidth' is not a positive whole number: 'wide'"},
        {"infinite", R"(<map orientation="orthogonal" width="3" height="5" tilewidth="48" tileheight="48" infinite="1"/>)",
         "broken.tmx: infinite maps are not supported"},
        {"object without x", head + R"(<objectgroup name="Ice"><object id="4" y="10"/></objectgroup></map>)",
         "broken.tmx: object 4 of object layer 'Ice' attribute 'x' is missing"},
        {"object without id", head + R"(<objectgroup name="Ice"><object x="1" y="10"/></objectgroup></map>)",
         "broken.tmx: an object of object layer 'Ice' has no 'id' attribute"},
        {"non-numeric rotation", head + R"(<objectgroup name="Pirate1"><object id="2" x="1" y="2" rotation="left"/></objectgroup></map>)",
         "broken.tmx: object 2 of object layer 'Pirate1' attribute 'rotation' is not a number: 'left'"},
        {"property without name",
         head + R"(<objectgroup name="Barriers"><object id="9" x="1" y="2"><properties><property value="1"/></properties></object></objectgroup></map>)",
         "broken.tmx: a property of object 9 of object layer 'Barriers' has no 'name' attribute"},
        {"template object", head + R"(<objectgroup name="Ice"><object id="3" template="post.tx" x="1" y="2"/></objectgroup></map>)",
         "broken.tmx: object 3 of object layer 'Ice' uses the template 'post.tx'; templates are not supported"},
    };
    for (const Case& c : cases) {
        TmxReadResult result = TmxReader::ReadString(c.text, "broken.tmx");
        EXPECT_FALSE(result.Ok()) << c.label;
        // Matches a part of the message, so the expected text may stop early, as "not a map" does
        // after 'tileset'. The wording up to there is fixed by this table.
        EXPECT_NE(result.Error().find(c.message), std::string::npos) << c.label << ": " << result.Error();
    }
}

TEST(TmxReader, ReadsFilesAndNamesTheMissingOne) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tmx_reader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "map.tmx").string();
    {
        // The inner scope closes the stream, which flushes the map to disk before ReadFile opens
        // it.
        std::ofstream out(path, std::ios::binary);
        out << kGoodMap;
    }
    TmxReadResult read = TmxReader::ReadFile(path);
    ASSERT_TRUE(read.Ok()) << read.Error();
    // For files the source name is the path just as it was passed in, not the bare file name.
    EXPECT_EQ(read.Map().SourceName, path);
    EXPECT_EQ(read.Map().ObjectGroups.size(), 3u);

    const std::string missing = (dir / "missing.tmx").string();
    TmxReadResult failed = TmxReader::ReadFile(missing);
    EXPECT_FALSE(failed.Ok());
    // Searching backward from position 0 can match only at the very start, so 0 means that the
    // message begins with the path.
    EXPECT_EQ(failed.Error().rfind(missing + ": cannot open the file", 0), 0u) << failed.Error();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
