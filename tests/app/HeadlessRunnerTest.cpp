/*
 * Runs the demo scene inside the test process, once to check movement and the summary and once to
 * check a screenshot. Each test sets the options, calls Boot, runs a fixed number of frames and
 * only then looks at the result.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "app/HeadlessRunner.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

class HeadlessRunnerTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path m_dir = fs::temp_directory_path() / ("ostrivo-runner-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(m_dir); }
};

TEST_F(HeadlessRunnerTest, DemoRunsOnTheVirtualClockAndReportsItsSummary) {
    HeadlessOptions options;
    options.dataDir = m_dir;
    options.demo = true;
    HeadlessRunner runner(options);
    runner.Boot();
    engine::Transform* red = engine::FindGameObject("boat-red")->transform();
    const float startZ = red->position().z;
    runner.RunFrames(300);  // five seconds: the red boat reaches the top wall and turns about
    EXPECT_NE(red->position().z, startZ);
    EXPECT_EQ(red->eulerAngles().y, 180.0f);
    const auto summary = runner.Summary();
    EXPECT_EQ(summary["frames"], 300);
    // 300 frames at 60 a second, exact because the clock counts frames and not real time.
    EXPECT_DOUBLE_EQ(summary["time"].get<double>(), 5.0);
    EXPECT_EQ(summary["scene"]["name"], "Demo");
}

TEST_F(HeadlessRunnerTest, ScreenshotOfTheDemoIsWrittenAndNotBlank) {
    HeadlessOptions options;
    options.dataDir = m_dir;
    options.demo = true;
    HeadlessRunner runner(options);
    runner.Boot();
    runner.RunFrames(10);
    fs::create_directories(m_dir);
    const fs::path png = m_dir / "demo.png";
    ASSERT_TRUE(runner.Screenshot(png));
    SDL_Surface* image = IMG_Load(png.c_str());
    ASSERT_NE(image, nullptr);
    // One 32-bit value per pixel, whatever format the file was loaded in, so pixels can be
    // compared as Uint32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
    // Samples every 97th pixel; a blank picture would give a single colour.
    for (int i = 0; i < rgba->w * rgba->h; i += 97) colours.insert(pixels[i]);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
    EXPECT_GE(colours.size(), 4u);
}

}  // namespace
}  // namespace ostrivo
