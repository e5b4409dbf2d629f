/*
 * Writes small picture files into a temporary resource folder and follows them from lookup by
 * name, through size, border and rasters, to pixels on a painter and on the board. The resource
 * root and the table of known files are shared state: fixtures switch the root, reload, and undo
 * both afterwards. Files written later need another reload before they can be found. Expected
 * sizes for SVG files are not written down but obtained by drawing the same text, so the shortcut
 * and the real reader are held to one answer.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/SoftwarePainter.h"
#include "engine/platform/SpriteRenderer.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/platform/PixelProbe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::PixelAt;
using testing_support::Rgb;

// Left half red, right half blue, a green bar across the top fifth.
constexpr const char* kHalves = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
  <rect x="0" y="0" width="20" height="20" fill="#ff0000"/>
  <rect x="20" y="0" width="20" height="20" fill="#0000ff"/>
  <rect x="0" y="0" width="40" height="4" fill="#00ff00"/>
</svg>)svg";

// A picture folder of its own; the resource root comes back afterwards.
class SpriteFiles : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = Resources::Root();
        m_root = testing_support::TempFile("res");
        std::filesystem::create_directories(m_root / "Sprites" / "boats");
        Resources::SetRoot(m_root);
        Sprite::ReloadFiles();
    }
    void TearDown() override {
        Resources::SetRoot(m_saved);
        // Reloading must follow the root change, or lookups would go on using the temporary
        // folder's files.
        Sprite::ReloadFiles();
    }
    void Write(const std::string& relative, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the contents are on
        // disk before the reload. Binary mode keeps the bytes exact, which the broken PNG needs.
        std::ofstream(m_root / "Sprites" / relative, std::ios::binary) << text;
        Sprite::ReloadFiles();
    }

    std::filesystem::path m_root, m_saved;
};

TEST_F(SpriteFiles, MissingOrBrokenFilesGiveOneErrorNamingTheFileAndAPlaceholder) {
    Write("halves.svg", kHalves);
    // Lies in a subfolder but is looked up below by its bare name, so folders are not part of a
    // picture's name.
    Write("boats/garbage.svg", "this is not a picture at all");
    Write("empty.svg", "");
    // Begins with a valid PNG signature, so the file is recognised by its start and fails later,
    // while being read.
    Write("broken.png", "\x89PNG\r\n\x1a\n truncated");
    struct Case {
        const char* name;
        bool placeholder;
        const char* errorNames;  // the file the error must name; empty for none
    };
    const Case cases[] = {
        {"halves", false, ""},
        {"garbage", true, "boats/garbage.svg"},
        {"empty", true, "empty.svg"},
        {"broken", true, "broken.png"},
        {"nowhere", true, "Sprites/nowhere.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const auto sprite = Sprite::Find(c.name);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->name(), c.name);
        // A bad picture still gives a usable sprite with its own name and a raster, so callers
        // need no special path; only this flag tells it apart.
        EXPECT_EQ(sprite->isPlaceholder(), c.placeholder);
        EXPECT_TRUE(sprite->isRaster());
        EXPECT_TRUE(sprite->Raster(64, 64));
        if (*c.errorNames) {
            // Exactly one line may name the file; further lines about the same failure would raise
            // the count.
            EXPECT_EQ(log.Count(c.errorNames), 1u);
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
        // Asked again: the same picture, and no second error.
        log.Clear();
        // Compares pointers, so this also shows that a placeholder is kept and not made anew.
        EXPECT_EQ(Sprite::Find(c.name), sprite);
        EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_EQ(Sprite::Find("halves")->size(), glm::vec2(40, 20));
    // Existence is about the file, not whether it can be read: the garbage picture exists, while
    // the missing one does not even after a placeholder was handed out for it.
    EXPECT_TRUE(Sprite::Exists("garbage"));
    EXPECT_FALSE(Sprite::Exists("nowhere.svg"));
    EXPECT_EQ(Sprite::Find(""), nullptr);  // no name, no picture
}

// The size the SVG reader draws a picture at, from drawing it.
glm::vec2 DrawnSize(const std::string& text) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    // The reader does not close the stream, so it is closed here whether or not drawing succeeded.
    if (rw) SDL_RWclose(rw);
    // No drawn picture can have a negative size, so a failure cannot match a sprite's size by
    // accident.
    if (!surface) return glm::vec2(-1);
    const glm::vec2 size(static_cast<float>(surface->w), static_cast<float>(surface->h));
    SDL_FreeSurface(surface);
    return size;
}

// Finding a picture reads a plain size from its root instead of drawing it; the size is the one
// it is drawn at, for other roots too, and for every shipped picture.
TEST_F(SpriteFiles, APictureHasTheSizeItIsDrawnAtWhetherItsRootIsReadOrDrawn) {
    // The roots mix plain sizes with harder ones: fractions, units, odd spacing and quotes, a
    // missing width or height, a repeated attribute, and stroke-width, whose name ends in "width"
    // and must not be taken for it.
    const char* roots[] = {
        R"(width="40" height="20" viewBox="0 0 40 20")",
        R"(width="40.2" height="19.5px")",
        R"(width = ' 33 '  height="12")",
        R"(stroke-width="3" width="25" height="26")",
        R"(width="10mm" height="5mm")",
        R"(viewBox="0 0 30 15")",
        R"(width="30" viewBox="0 0 30 15")",
        R"(width="8" width="9" height="8")",
    };
    int index = 0;
    for (const char* root : roots) {
        SCOPED_TRACE(root);
        const std::string text = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + root +
                                 "><rect x=\"0\" y=\"0\" width=\"30\" height=\"15\" fill=\"#ff0000\"/></svg>";
        // A new name for each root keeps a sprite found earlier from answering for this one.
        const std::string name = "root" + std::to_string(index++);
        Write(name + ".svg", text);
        const auto sprite = Sprite::Find(name);
        ASSERT_TRUE(sprite);
        EXPECT_FALSE(sprite->isPlaceholder());
        EXPECT_EQ(sprite->size(), DrawnSize(text));
    }
    // The variable must point at the shipped resources; the test fails without it and does not
    // skip that half.
    const char* shipped = std::getenv("OSTRIVO_RESOURCES");
    ASSERT_NE(shipped, nullptr);
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(shipped) / "Sprites")) {
        if (entry.path().extension() != ".svg") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        // Loads straight from the path, bypassing lookup by name, so the reason for a failure
        // comes back in error and is shown.
        const auto sprite = Sprite::FromFile(entry.path().stem().string(), entry.path(), error);
        ASSERT_TRUE(sprite) << error;
        EXPECT_EQ(sprite->size(), DrawnSize(text.str()));
        ++pictures;
    }
    // An empty folder would pass the loop without checking anything.
    EXPECT_GT(pictures, 0) << "no shipped pictures found";
}

TEST_F(SpriteFiles, RastersAreMadeOncePerSizeAndCoverTheAskedSize) {
    Write("halves.svg", kHalves);
    const auto sprite = Sprite::Find("halves");
    const auto first = sprite->Raster(80, 40);
    ASSERT_TRUE(first);
    // The raster may be larger than asked but not smaller, so drawing it at the asked size never
    // enlarges it.
    EXPECT_GE(first->width, 80);
    EXPECT_GE(first->height, 40);
    EXPECT_EQ(first->width, 2 * first->height);  // its own proportions
    // A size a few pixels off is the same raster; a much larger one is a new one.
    EXPECT_EQ(sprite->Raster(78, 39), first);
    // The width decides here: 80 across needs a height of 40 to keep the 2 to 1 shape, so asking
    // for a height of 10 leads to the same raster.
    EXPECT_EQ(sprite->Raster(80, 10), first);
    EXPECT_EQ(sprite->rastersMade(), 1);
    const auto large = sprite->Raster(400, 200);
    EXPECT_NE(large, first);
    EXPECT_GE(large->width, 400);
    EXPECT_EQ(sprite->rastersMade(), 2);
    // The small raster is still kept after the large one was made; switching between sizes makes
    // nothing new.
    EXPECT_EQ(sprite->Raster(80, 40), first);
    EXPECT_EQ(sprite->rastersMade(), 2);
    // Registered pictures come before files of the same name.
    Sprite::Register(Sprite::FromShapes("halves", {10, 10}, {SpriteShape{}}));
    EXPECT_FALSE(Sprite::Find("halves")->isRaster());
    // The registered picture only hid the file, which is found again once the name is released.
    Sprite::Unregister("halves");
    EXPECT_TRUE(Sprite::Find("halves")->isRaster());
}

TEST_F(SpriteFiles, NineSliceBorderIsReadFromThePicture) {
    struct Case {
        const char* attribute;
        glm::vec4 border;
    };
    // One number sets all four borders and four set them singly; two numbers are not accepted as a
    // short form and give no border.
    const Case cases[] = {
        {"", glm::vec4(0)},
        {R"( data-slice="12")", glm::vec4(12)},
        {R"( data-slice="1 2 3 4")", {1, 2, 3, 4}},
        {R"( data-slice="1 2")", glm::vec4(0)},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        const std::string name = "panel" + std::to_string(n++);
        Write(name + ".svg", std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50")") + c.attribute +
                                 R"(><rect width="50" height="50" fill="#ffffff"/></svg>)");
        EXPECT_EQ(Sprite::Find(name)->border(), c.border);
    }
}

TEST_F(SpriteFiles, PixelsOfAKnownPictureReachTheSoftwarePainter) {
    Write("halves.svg", kHalves);
    SoftwarePainter painter(80, 40);
    painter.Clear({0, 0, 0, 1});
    // The picture is 40 by 20, so 80 by 40 asks for twice its size.
    const auto bitmap = Sprite::Find("halves")->Raster(80, 40);
    ASSERT_TRUE(bitmap);
    // Corners and texture coordinates run in the same order, from the top left to the top right,
    // bottom right and bottom left; a mismatch would turn or mirror the picture.
    painter.DrawBitmap(*bitmap, {{0, 0}, {80, 0}, {80, 40}, {0, 40}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1, 1, 1, 1});
    SDL_Surface* s = painter.surface();
    // The green bar takes 4 of 20 units, so 8 of the 40 rows. Row 30 is well below it, and columns
    // 10 and 70 are far from the seam at 40.
    EXPECT_TRUE(Near(PixelAt(s, 10, 30), {255, 0, 0}, 8)) << PixelAt(s, 10, 30);
    EXPECT_TRUE(Near(PixelAt(s, 70, 30), {0, 0, 255}, 8)) << PixelAt(s, 70, 30);
    EXPECT_TRUE(Near(PixelAt(s, 40, 2), {0, 255, 0}, 8)) << PixelAt(s, 40, 2);
    EXPECT_EQ(painter.cachedBitmaps(), 1u);

    // The tint multiplies; the texture made for the bitmap is reused.
    painter.DrawBitmap(*bitmap, {{0, 0}, {80, 0}, {80, 40}, {0, 40}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0.5f, 1, 1, 1});
    // Red is halved, 255 * 0.5 = 127.5. The opaque picture replaces the earlier drawing, so no
    // clear is needed in between.
    EXPECT_TRUE(Near(PixelAt(painter.surface(), 10, 30), {128, 0, 0}, 8)) << PixelAt(painter.surface(), 10, 30);
    EXPECT_EQ(painter.cachedBitmaps(), 1u);

    // The placeholder is loud, never blank.
    painter.Clear({0, 0, 0, 1});
    const auto placeholder = Sprite::Find("missing_picture")->Raster(80, 40);
    painter.DrawBitmap(*placeholder, {{0, 0}, {80, 0}, {80, 40}, {0, 40}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1, 1, 1, 1});
    EXPECT_TRUE(Near(PixelAt(painter.surface(), 2, 2), {255, 0, 220}, 8)) << PixelAt(painter.surface(), 2, 2);
}

// The board seen from above, 10 units across 200 pixels.
class SpriteOnBoard : public testing_support::EngineTest {
protected:
    void SetUp() override {
        m_saved = Resources::Root();
        m_root = testing_support::TempFile("res");
        std::filesystem::create_directories(m_root / "Sprites");
        std::ofstream(m_root / "Sprites" / "halves.svg") << kHalves;
        Resources::SetRoot(m_root);
        // Has to follow both the file and the new root, since it is what makes the picture known
        // under that root.
        Sprite::ReloadFiles();
        Screen::SetSize(200, 200);
        GameObject* cam = GameObject::Create("Camera");
        cam->AddComponent<Camera>()->SetOrthographicSize(5);
    }
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        Resources::SetRoot(m_saved);
        Sprite::ReloadFiles();
    }
    Rgb At(glm::vec3 world) {
        const glm::vec3 s = Camera::main()->WorldToScreenPoint(world);
        // Here too y is flipped, and 200 has to agree with the screen and painter height.
        return PixelAt(m_painter.surface(), static_cast<int>(s.x), static_cast<int>(200 - s.y));
    }

    std::filesystem::path m_root, m_saved;
    SoftwarePainter m_painter{200, 200};
};

TEST_F(SpriteOnBoard, PictureTurnsFlipsAndFadesWithItsObject) {
    GameObject* go = GameObject::Create("Picture");
    go->transform()->SetPosition({1, 0, 0});
    auto* picture = go->AddComponent<SpriteRenderer>(Sprite::Find("halves"), glm::vec2(4, 2), 0);
    struct Case {
        float heading;
        bool flip;
        // At heading 0 the 4 by 2 picture spans x from -1 to 3 with its seam at x = 1, so x = 0 is
        // red and x = 2 blue, and flipping swaps them. At z = -0.5 the probes miss the green bar,
        // which starts at z = 0.6. A heading of 90 turns the picture's right side towards -z, so
        // red lies at z = 1 and blue at z = -1.
        glm::vec3 red, blue;  // world points inside each half
    };
    const Case cases[] = {
        {0, false, {0, 0, -0.5f}, {2, 0, -0.5f}},
        {0, true, {2, 0, -0.5f}, {0, 0, -0.5f}},
        {90, false, {1, 0, 1}, {1, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        go->transform()->SetEulerAngles({0, c.heading, 0});
        // Set in each case, because the one component is reused and would keep the previous flip.
        picture->SetFlipX(c.flip);
        m_painter.Clear({0, 0, 0, 1});
        // Sprites are drawn by the same call as shapes; there is no separate pass to run for them.
        ShapeRenderer::DrawAll(m_painter);
        EXPECT_TRUE(Near(At(c.red), {255, 0, 0}, 10)) << At(c.red);
        EXPECT_TRUE(Near(At(c.blue), {0, 0, 255}, 10)) << At(c.blue);
        // The picture reaches at most 2 units from its centre along z, so z = 3 is clear at both
        // headings.
        EXPECT_EQ(At({1, 0, 3}), (Rgb{0, 0, 0}));  // outside the picture
    }
    // Only alpha changes. The probe below still lies on the picture, which keeps its last heading
    // of 90, so black there means it was fully faded.
    picture->SetFill({1, 1, 1, 0});
    m_painter.Clear({0, 0, 0, 1});
    ShapeRenderer::DrawAll(m_painter);
    EXPECT_EQ(At({1, 0, -0.5f}), (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace engine
