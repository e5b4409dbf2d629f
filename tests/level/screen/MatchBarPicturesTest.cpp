// Five different icons in the bar, as drawn in a headless screenshot: each slot shows a picture,
// and the pictures differ from one another by colour and by size, in both themes.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/EventInGameConfig.h"
#include "level/matchbar/UISlotManager.h"
#include "tests/level/screen/LevelScreenFixture.h"

namespace ostrivo {
namespace {

using namespace testing_screen;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    glm::ivec3 At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Picture Read(const fs::path& file) {
    Picture out;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> raw(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (!raw) return out;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB24, 0),
                                                               SDL_FreeSurface);
    if (!s) return out;
    out.width = s->w;
    out.height = s->h;
    out.rgb.resize(static_cast<std::size_t>(s->w) * s->h * 3);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        std::copy(row, row + s->w * 3, out.rgb.begin() + static_cast<std::ptrdiff_t>(y) * s->w * 3);
    }
    return out;
}

// The pixels of a slot, row by row from its top: the box is in screen pixels from the bottom.
std::vector<glm::ivec3> Crop(const Picture& p, const Box& b) {
    std::vector<glm::ivec3> out;
    const int x0 = static_cast<int>(std::ceil(b.min.x)), x1 = static_cast<int>(std::floor(b.max.x));
    const int top = p.height - static_cast<int>(std::floor(b.max.y)), bottom = p.height - static_cast<int>(std::ceil(b.min.y));
    for (int y = std::max(0, top); y < std::min(p.height, bottom); ++y) {
        for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) out.push_back(p.At(x, y));
    }
    return out;
}

// Share of the pixels that differ clearly between two crops of the same size.
double Changed(const std::vector<glm::ivec3>& a, const std::vector<glm::ivec3>& b) {
    if (a.empty() || a.size() != b.size()) return 0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const glm::ivec3 d = glm::abs(a[i] - b[i]);
        if (d.x + d.y + d.z > 60) ++n;
    }
    return static_cast<double>(n) / static_cast<double>(a.size());
}

struct Icon {
    BoatType size;
    int colour;
};
// Two colours of one size, then the same colour number in the other sizes.
constexpr Icon kIcons[] = {{BoatType::Small, 0}, {BoatType::Small, 3}, {BoatType::Medium, 3}, {BoatType::Big, 3}, {BoatType::Big, 8}};

class MatchBarPictures : public ::testing::TestWithParam<const char*> {};

TEST_P(MatchBarPictures, FiveIconsShowFiveDifferentPictures) {
    LevelScreen screen(4, GetParam(), kWindows[0]);
    ASSERT_TRUE(screen.Ok()) << screen.Error();
    screen.Seconds(3);
    auto* bar = engine::FindObjectOfType<UISlotManager>();
    ASSERT_NE(bar, nullptr);
    // A sixth slot, so that the fifth icon does not lose the level and bring its dialog over the bar.
    EventDispatcher::Instance()->PostEvent(EventInGameConfig::ExtendSlotIngame, 1);
    ASSERT_EQ(bar->MaxSlotValue(), 6);

    engine::Transform* root = Screen();
    std::vector<Box> slots;
    for (int i = 0; i < 5; ++i) {
        auto box = WidgetBox(root, "SlotPoint/SlotBar/SlotFrame" + std::to_string(i));
        ASSERT_TRUE(box) << i;
        slots.push_back(*box);
    }
    const fs::path empty = fs::temp_directory_path() / ("ostrivo-bar-empty-" + std::to_string(::getpid()) + ".png");
    const fs::path full = fs::temp_directory_path() / ("ostrivo-bar-full-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(screen.Runner().Screenshot(empty));

    int order = 100;
    for (const Icon& icon : kIcons) {
        BoatFlyToTarget record;
        record.BoatData.BoatType = icon.size;
        record.BoatData.BoatColor = icon.colour;
        record.BoatData.BoatID = ++order;
        bar->AddSlotToList(record);
    }
    screen.Seconds(7);  // each icon takes a second to show
    ASSERT_EQ(bar->CurrentSlotData().size(), 5u);
    ASSERT_TRUE(screen.Runner().Screenshot(full));
    const Picture before = Read(empty), after = Read(full);
    fs::remove(empty);
    fs::remove(full);
    ASSERT_GT(after.width, 0);

    std::vector<std::vector<glm::ivec3>> shown;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        shown.push_back(Crop(after, slots[i]));
        EXPECT_GT(Changed(Crop(before, slots[i]), shown.back()), 0.05) << "slot " << i << " shows no picture";
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_GT(Changed(shown[i], shown[j]), 0.05) << "slots " << i << " and " << j << " look the same";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, MatchBarPictures, ::testing::Values("boat", "dino"));

}  // namespace
}  // namespace ostrivo
