#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/KeepAwake.h"
#include "engine/platform/SignalWatcher.h"
#include "engine/runtime/EngineModule.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Engine;
class SdlPainter;

struct WindowOptions {
    std::string title = "Ostrivo";
    int width = 540;  // window points; portrait like the phone
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    float aspect = 9.0f / 16.0f;  // the game area's width / height, letterboxed inside
};

// The game area inside the window's drawable, in pixels from the top left.
struct GameArea {
    int x = 0, y = 0, w = 0, h = 0;
};

// The desktop window. As an engine module its input step pumps SDL's events into the engine:
// the left mouse button is the touch pointer (positions in pixels of the game area, origin at
// its bottom left), keys (Escape and the back key both as Escape), text and the wheel; the game
// area's size into Screen; focus and minimise as focus and pause notices; closing (or SIGINT,
// SIGTERM) as the quit notice and a request to stop. It owns the SDL renderer and its painter;
// the Renderer module draws with them.
class Window : public EngineModule {
public:
    Window();
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and its renderer; false, with SDL's reason logged, when it cannot.
    bool Open(const WindowOptions& options = {});
    void Close();
    bool isOpen() const { return m_window != nullptr; }

    const GameArea& gameArea() const { return m_area; }
    bool vsync() const { return m_vsync; }
    void SetVsync(bool on);
    SdlPainter* painter() const { return m_painter.get(); }
    SDL_Window* sdlWindow() const { return m_window; }

    // Prepares the frame: clears the bars around the game area and confines drawing to it.
    void BeginFrame();
    void Present();

    // The largest rectangle of the aspect centred in a drawable of the given size.
    static GameArea FitGameArea(int drawableWidth, int drawableHeight, float aspect);

    void OnInput() override;
    // One SDL event into the engine (the pump's step; tests feed events through it).
    void Handle(Engine& engine, const SDL_Event& event);

private:
    void UpdateGeometry();
    void UpdateDisplayInfo();
    glm::vec2 ToGamePoint(int windowX, int windowY, bool* inside) const;
    void PointerUp(Engine& engine, glm::vec2 at);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlPainter> m_painter;
    std::unique_ptr<SignalWatcher> m_signals;
    KeepAwake m_keepAwake;
    WindowOptions m_options;
    GameArea m_area;
    int m_windowW = 0, m_windowH = 0;      // points
    int m_drawableW = 0, m_drawableH = 0;  // pixels
    bool m_vsync = false;
    bool m_pointerHeld = false;
    bool m_minimised = false;
    bool m_videoStarted = false;
};

}  // namespace engine
