/*
 * Drives the desktop window with hand-made SDL events and checks what the game sees of them
 * through Input, Screen and the component notices. The fixture opens the window and adds a
 * listener; its helpers build one event each and pass it straight to Handle. Input is read after a
 * Frames call, which makes the queued events visible to the game, while pause, focus and quit
 * notices can be read as soon as Handle returns. The last test follows the picture the other way,
 * from a camera through the renderer to a screenshot.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Screen.h"
#include "tests/engine/platform/PixelProbe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

TEST(GameAreaFit, LetterboxesToTheAspect) {
    struct Case {
        int w, h;
        GameArea expected;
    };
    const float portrait = 9.0f / 16.0f;
    // The area is the largest 9:16 rectangle that fits, centred. For 1000x960 the height limits
    // it: 960 * 9 / 16 = 540 wide, leaving (1000 - 540) / 2 = 230 at each side. For 540x1200 the
    // width limits it, leaving (1200 - 960) / 2 = 120 above and below. An empty window must give
    // an empty area.
    for (const Case& c : {Case{540, 960, {0, 0, 540, 960}}, Case{1000, 960, {230, 0, 540, 960}},
                          Case{540, 1200, {0, 120, 540, 960}}, Case{1080, 1920, {0, 0, 1080, 1920}},
                          Case{0, 0, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const GameArea a = Window::FitGameArea(c.w, c.h, portrait);
        EXPECT_EQ(a.x, c.expected.x);
        EXPECT_EQ(a.y, c.expected.y);
        EXPECT_EQ(a.w, c.expected.w);
        EXPECT_EQ(a.h, c.expected.h);
    }
}

// Keeps each notice in order of arrival rather than just the latest value, so a repeated or
// missing one shows up in the comparison.
struct Notices : Component {
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
    void OnApplicationQuit() override { ++quits; }
    std::vector<bool> pauses, focus;
    int quits = 0;
};

// A real window on SDL's dummy video driver: no display needed. Events are handed to the
// window's pump step as SDL would deliver them.
class DesktopWindow : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // SDL reads the driver name when its video part starts, so this has to come before Open.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        m_window = &m_engine.Module<Window>();
        ASSERT_TRUE(m_window->Open());
        m_notices = GameObject::Create("listener")->AddComponent<Notices>();
        Frames(1);
    }
    void TearDown() override {
        m_window->Close();
        unsetenv("SDL_VIDEODRIVER");
        // Opening the window changed the static Screen size, which would otherwise carry over into
        // later tests.
        Screen::SetSize(1080, 1920);
    }

    // Positions are in window pixels from the top left, as SDL reports them. The button is ignored
    // for motion events.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = button, e.button.x = x, e.button.y = y;
        }
        m_window->Handle(m_engine, e);
    }
    void WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        m_window->Handle(m_engine, e);
    }
    void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        m_window->Handle(m_engine, e);
    }

    Window* m_window = nullptr;
    Notices* m_notices = nullptr;
};

TEST_F(DesktopWindow, MouseIsTheTouchPointerInGameAreaPixelsFromTheBottomLeft) {
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    // SDL counts y downwards and Input counts it upwards: 960 - 950 = 10.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 950);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 10));
    Mouse(SDL_MOUSEMOTION, 100, 460);
    Mouse(SDL_MOUSEBUTTONUP, 120, 460);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_EQ(Input::mousePosition(), glm::vec2(120, 500));
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown());
}

TEST_F(DesktopWindow, WideWindowLetterboxesAndPressesOnTheBarsAreNoTouch) {
    SDL_SetWindowSize(m_window->sdlWindow(), 1000, 960);
    // The size event makes the window work out its game area again; no frame is needed before
    // reading it.
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_EQ(m_window->gameArea().x, 230);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    // x = 100 lies on the left bar, which ends at 230.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 500);
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown());
    Mouse(SDL_MOUSEBUTTONDOWN, 250, 930);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // The bar's width comes off x and y is flipped: 250 - 230 = 20, 960 - 930 = 30.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(20, 30));
    // Dragged out over the bar, the release still ends the touch, at the area's edge.
    Mouse(SDL_MOUSEBUTTONUP, 5, 930);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    // 5 - 230 would be negative, so x is held at 0.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(0, 30));
}

TEST_F(DesktopWindow, KeysWithEscapeAndBackAsEscapeAndTextAndWheel) {
    Key(SDL_KEYDOWN, SDLK_AC_BACK);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Both keys arrive as Escape, so the first is let go before the second goes down and counts as
    // a new press.
    Key(SDL_KEYUP, SDLK_AC_BACK);
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_q);
    Key(SDL_KEYDOWN, SDLK_q, 1);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "hé");
    m_window->Handle(m_engine, text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2;
    m_window->Handle(m_engine, wheel);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_EQ(Input::inputString(), "hé");
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), -2);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q));  // a held key repeats no press
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
}

TEST_F(DesktopWindow, FocusMinimiseAndCloseBecomeNotices) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_EQ(m_notices->focus, std::vector<bool>{false});
    EXPECT_FALSE(Input::GetMouseButton());  // the touch ended with the focus

    // Minimising twice must give a single pause, hence one true and one false below.
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(m_notices->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_notices->focus, (std::vector<bool>{false, true}));

    // Closing the window and SDL's own quit event can both arrive for one exit; the game must hear
    // of it once.
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    m_window->Handle(m_engine, quit);
    EXPECT_EQ(m_notices->quits, 1);
    EXPECT_TRUE(m_engine.quitRequested());
}

TEST_F(DesktopWindow, ScreenSaverIsOffOnlyWhileTheGameAsksToStayAwake) {
    Screen::SetNeverSleep(true);
    // The wish is passed on to SDL during a frame, not by the setter.
    Frames(1);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Screen::SetNeverSleep(false);
    Frames(1);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(DesktopWindow, RendererPresentsEachFrameAndShootsTheGameArea) {
    SDL_SetWindowSize(m_window->sdlWindow(), 600, 960);
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor({0, 1, 0, 1});
    Renderer& renderer = m_engine.Module<Renderer>();
    const std::string path = testing_support::TempFile("window.png");
    renderer.RequestScreenshot(path);
    Frames(2);
    EXPECT_EQ(renderer.framesPresented(), 2);
    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr);
    // The window is 600 wide with a 30 pixel bar at each side. A 540 wide image shows the bars
    // were cut off, and the green pixel that the camera's background reached it.
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    EXPECT_EQ(testing_support::PixelAt(image, 5, 5), (testing_support::Rgb{0, 255, 0}));
    SDL_FreeSurface(image);
}

}  // namespace
}  // namespace engine
