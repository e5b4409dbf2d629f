/*
 * Runs the desktop window: it turns SDL's events into engine input and notices, and owns the
 * renderer a frame is drawn with. Open builds the parts in order of dependence, and Close undoes
 * as many of them as exist. OnInput drains SDL's queue through Handle, which converts mouse
 * positions using the sizes last measured by UpdateGeometry. A frame is drawn between BeginFrame
 * and Present.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/SdlPainter.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"

namespace engine {
namespace {

// SDL counts the starts of each subsystem, so Open and Close must name the same set.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Letters, digits and function keys are mapped by offset, so KeyCode must list each of these runs
// in SDL's order without gaps: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2. A key with no
// mapping gives None, which Handle drops.
KeyCode MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        default: return KeyCode::None;
    }
}

InputEvent PointerEvent(InputEvent::Kind kind, glm::vec2 at) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    return e;
}

}  // namespace

Window::Window() = default;

Window::~Window() { Close(); }

// Compares the drawable with the aspect to find which side limits the area, then derives the other
// side. With 1920x1080 and 9/16, 1920 > 607.5, so the height stays 1080, the width rounds to 608
// and x is (1920 - 608) / 2 = 656.
GameArea Window::FitGameArea(int drawableWidth, int drawableHeight, float aspect) {
    GameArea area;
    if (drawableWidth <= 0 || drawableHeight <= 0 || aspect <= 0) return area;
    if (static_cast<float>(drawableWidth) > static_cast<float>(drawableHeight) * aspect) {
        area.h = drawableHeight;  // too wide: bars left and right
        // A very small drawable could round to 0, so at least one pixel is kept.
        area.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(drawableHeight) * aspect)));
    } else {
        area.w = drawableWidth;  // too tall: bars above and below
        area.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(drawableWidth) / aspect)));
    }
    // Keeps the area within the drawable, so the offsets below cannot be negative.
    area.w = std::min(area.w, drawableWidth);
    area.h = std::min(area.h, drawableHeight);
    // Integer division puts an odd spare pixel on the right or at the bottom: 5 spare columns give
    // 2 left and 3 right.
    area.x = (drawableWidth - area.w) / 2;
    area.y = (drawableHeight - area.h) / 2;
    return area;
}

bool Window::Open(const WindowOptions& options) {
    // A second call keeps the existing window and ignores the new options.
    if (m_window) return true;
    m_options = options;
    // Our own handlers turn SIGINT and SIGTERM into the quit notice, the same as headless.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Error(std::string("window: SDL video did not start: ") + SDL_GetError());
        return false;
    }
    // Set only after SDL has started, so that Close stops the subsystems just when there is a
    // start to match.
    m_videoStarted = true;
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    if (!m_window) {
        Log::Error(std::string("window: cannot open: ") + SDL_GetError());
        // Close copes with a half-built window, so the failure paths use it to give back what was
        // already made.
        Close();
        return false;
    }
    const Uint32 vsyncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (!m_renderer) {
        Log::Warning(std::string("window: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        Log::Error(std::string("window: no renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_RendererInfo info{};
    // The renderer may not honour the vsync request, so the flag records what it reports, not what
    // was asked for.
    m_vsync = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The 1x1 size is a placeholder; UpdateGeometry below sets the real one and so must come after
    // this.
    m_painter = std::make_unique<SdlPainter>(m_renderer, 1, 1);
    m_signals = std::make_unique<SignalWatcher>();
    // SDL_TEXTINPUT events arrive only while text input is started.
    SDL_StartTextInput();
    UpdateGeometry();
    UpdateDisplayInfo();
    Log::Info(std::string("window: ") + std::to_string(m_drawableW) + "x" + std::to_string(m_drawableH) + ", renderer " +
              (info.name ? info.name : "?") + (m_vsync ? ", vsync" : ""));
    return true;
}

// Tears down in reverse order: the painter draws with the renderer, the renderer belongs to the
// window, and the window needs the video subsystem. Each step checks and resets its own state, so
// calling this twice, or after a failed Open, does no harm.
void Window::Close() {
    m_painter.reset();
    m_signals.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (m_videoStarted) SDL_QuitSubSystem(kSubsystems);
    m_videoStarted = false;
    m_pointerHeld = false;
    m_minimised = false;
}

void Window::SetVsync(bool on) {
    // The flag changes only if SDL accepts the setting, so vsync() keeps reporting the mode in
    // force.
    if (m_renderer && SDL_RenderSetVSync(m_renderer, on ? 1 : 0) == 0) m_vsync = on;
}

// Measures the window in points, as mouse events use, and the output in pixels, as drawing uses;
// on a high-DPI display the two differ.
void Window::UpdateGeometry() {
    if (!m_window) return;
    SDL_GetWindowSize(m_window, &m_windowW, &m_windowH);
    // Without an output size, one pixel per point is assumed.
    if (SDL_GetRendererOutputSize(m_renderer, &m_drawableW, &m_drawableH) != 0) {
        m_drawableW = m_windowW;
        m_drawableH = m_windowH;
    }
    m_area = FitGameArea(m_drawableW, m_drawableH, m_options.aspect);
    // An empty area is not passed on, so Screen keeps its last usable size.
    if (m_area.w > 0 && m_area.h > 0) Screen::SetSize(m_area.w, m_area.h);
    if (m_painter) m_painter->SetSize(m_area.w, m_area.h);
}

// A value SDL cannot tell, or gives as 0, leaves the earlier one in Screen.
void Window::UpdateDisplayInfo() {
    if (!m_window) return;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (display < 0) return;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) Screen::SetRefreshRate(mode.refresh_rate);
    float dpi = 0;
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
}

void Window::BeginFrame() {
    if (!m_renderer) return;
    // Drops the viewport and clip left by the previous frame before the whole drawable, bars
    // included, is cleared to black.
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    const SDL_Rect area{m_area.x, m_area.y, m_area.w, m_area.h};
    // From here on, drawing coordinates count from the game area's top left corner.
    SDL_RenderSetViewport(m_renderer, &area);
    m_painter->SetSize(m_area.w, m_area.h);
}

void Window::Present() {
    if (m_renderer) SDL_RenderPresent(m_renderer);
}

// Scales points to pixels, subtracts the area's corner and flips y to point up. With a 960x540
// window, a 1920x1080 drawable and the 608x1080 area at x 656, the mouse at (480, 135) scales to
// (960, 270) and becomes (304, 810).
glm::vec2 Window::ToGamePoint(int windowX, int windowY, bool* inside) const {
    const float sx = m_windowW > 0 ? static_cast<float>(m_drawableW) / static_cast<float>(m_windowW) : 1.0f;
    const float sy = m_windowH > 0 ? static_cast<float>(m_drawableH) / static_cast<float>(m_windowH) : 1.0f;
    const float x = static_cast<float>(windowX) * sx - static_cast<float>(m_area.x);
    const float y = static_cast<float>(m_area.h) - (static_cast<float>(windowY) * sy - static_cast<float>(m_area.y));
    const float w = static_cast<float>(m_area.w), h = static_cast<float>(m_area.h);
    // The flip swaps the open and closed ends for y: the area's top edge gives y = h and is
    // inside, while the first row below the area gives 0 and is outside.
    if (inside) *inside = x >= 0 && x < w && y > 0 && y <= h;
    // Clamped even when outside, so a drag over the bars follows the area's edge.
    return {std::clamp(x, 0.0f, w), std::clamp(y, 0.0f, h)};
}

// Sends at most one release for each accepted press. A release is dropped if its press fell on the
// bars or the touch was already ended by losing focus.
void Window::PointerUp(Engine& engine, glm::vec2 at) {
    if (!m_pointerHeld) return;
    m_pointerHeld = false;
    engine.input().Feed(PointerEvent(InputEvent::Kind::PointerUp, at));
}

void Window::OnInput() {
    Engine& engine = Engine::Current();
    // Comes before the window check, so a signal is handled even when no window is open.
    if (SignalWatcher::TakeSignal()) SignalWatcher::DeliverQuit(engine);
    if (!m_window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(engine, event);
    m_keepAwake.Apply();
}

void Window::Handle(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            bool inside = false;
            const glm::vec2 at = ToGamePoint(event.button.x, event.button.y, &inside);
            if (!inside) break;  // a press on the bars is not a touch
            m_pointerHeld = true;
            engine.input().Feed(PointerEvent(InputEvent::Kind::PointerDown, at));
            break;
        }
        case SDL_MOUSEMOTION: {
            bool inside = false;
            const glm::vec2 at = ToGamePoint(event.motion.x, event.motion.y, &inside);
            // Hovering over the bars is not reported, but a drag begun inside goes on there with
            // clamped positions.
            if (inside || m_pointerHeld) engine.input().Feed(PointerEvent(InputEvent::Kind::PointerMove, at));
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) PointerUp(engine, ToGamePoint(event.button.x, event.button.y, nullptr));
            break;
        case SDL_MOUSEWHEEL: {
            InputEvent e;
            e.kind = InputEvent::Kind::Scroll;
            // SDL reverses the wheel's sign under flipped scrolling; this undoes it, so -1 flipped
            // is fed as 1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.scroll = event.wheel.preciseY * flip;
            engine.input().Feed(e);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key counts as one press; its repeated characters still arrive as text events.
            if (event.key.repeat) break;
            const KeyCode key = MapKey(event.key.keysym.sym);
            if (key == KeyCode::None) break;
            InputEvent e;
            e.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            e.key = key;
            engine.input().Feed(e);
            break;
        }
        case SDL_TEXTINPUT: {
            InputEvent e;
            e.kind = InputEvent::Kind::Text;
            e.text = event.text.text;
            engine.input().Feed(e);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: UpdateGeometry(); break;
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: UpdateDisplayInfo(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: engine.NotifyFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The button's release may go to another window: end the touch here.
                    PointerUp(engine, engine.input().pointerPosition());
                    engine.NotifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The flag pairs the notices: repeated minimise events give one pause.
                    if (!m_minimised) {
                        m_minimised = true;
                        engine.NotifyPause(true);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // SHOWN can also arrive when the window first opens; without this check the
                    // engine would get a resume with no pause before it.
                    if (m_minimised) {
                        m_minimised = false;
                        engine.NotifyPause(false);
                    }
                    break;
                case SDL_WINDOWEVENT_CLOSE: SignalWatcher::DeliverQuit(engine); break;
                default: break;
            }
            break;
        case SDL_QUIT: SignalWatcher::DeliverQuit(engine); break;
        default: break;
    }
}

}  // namespace engine
