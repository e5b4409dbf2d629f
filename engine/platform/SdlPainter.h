#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Painter.h"

struct SDL_Renderer;

namespace engine {

// The painter on an SDL renderer: the window's, or a software one drawing into a surface. Text
// goes through SDL2_ttf with DejaVu Sans (regular and bold); rendered lines are kept as
// textures, so a text that stays the same is rasterised once; bitmaps likewise, by id.
class SdlPainter : public Painter {
public:
    // Draws with `renderer` (not owned) into a target of width x height pixels.
    SdlPainter(SDL_Renderer* renderer, int width, int height);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // The drawable area changed (the window was resized).
    void SetSize(int width, int height);
    // The font file used for regular or bold text: resources/Fonts/ first, then the system's
    // DejaVu fonts. Empty when neither exists.
    static std::string FontPath(bool bold);
    std::size_t cachedTexts() const;
    // Bitmaps uploaded as textures and kept (by bitmap id).
    std::size_t cachedBitmaps() const;

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void Clear(const Color& color) override;
    void FillRect(const PixelRect& rect, const Color& color) override;
    void StrokeRect(const PixelRect& rect, const Color& color, float thickness) override;
    void FillPolygon(const std::vector<glm::vec2>& points, const Color& color) override;
    void FillCircle(glm::vec2 centre, float radius, const Color& color) override;
    void Line(glm::vec2 a, glm::vec2 b, const Color& color, float thickness) override;
    void Text(const std::string& text, const PixelRect& rect, const TextStyle& style) override;
    glm::vec2 MeasureText(const std::string& text, const TextStyle& style) override;
    void DrawBitmap(const Bitmap& bitmap, const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs,
                    const Color& tint) override;
    void PushClip(const PixelRect& rect) override;
    void PopClip() override;

protected:
    // For painters that make their renderer first (the software painter).
    SdlPainter();
    void Bind(SDL_Renderer* renderer, int width, int height);
    // Frees textures and fonts while the renderer still exists.
    void ReleaseResources();
    SDL_Renderer* renderer() const { return m_renderer; }

private:
    struct TextCache;
    struct BitmapCache;
    bool ClippedOut() const { return m_clipEmpty; }
    void ApplyClip();
    void SetColor(const Color& color);

    SDL_Renderer* m_renderer = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::vector<PixelRect> m_clips;  // each already intersected with the one below
    bool m_clipEmpty = false;        // SDL treats an empty clip as none, so we drop draws ourselves
    std::unique_ptr<TextCache> m_text;
    std::unique_ptr<BitmapCache> m_bitmaps;
    bool m_ttf = false;
};

}  // namespace engine
