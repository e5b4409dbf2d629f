/*
 * Draws rectangles, polygons, lines, bitmaps and text through an SDL renderer. Shapes beyond plain
 * rectangles and thin lines become triangle lists for SDL_RenderGeometry. Text and bitmaps are
 * turned into textures once and kept in two caches, which drop what was used longest ago when they
 * outgrow their limits. Clips form a stack whose top is already cut to those beneath it. The
 * cached textures belong to the renderer that made them, so ReleaseResources has to run before
 * another one is bound.
 */
#include "engine/platform/SdlPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <list>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace engine {
namespace {

constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr std::size_t kTextCapacity = 512;  // textures kept; a full UI screen uses far fewer
constexpr int kMaxTextSize = 512;
constexpr std::size_t kBitmapBudget = 192u << 20;  // bytes of bitmap textures kept

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

bool IsLeft(TextAlign a) { return a == TextAlign::UpperLeft || a == TextAlign::MiddleLeft || a == TextAlign::LowerLeft; }
bool IsRight(TextAlign a) { return a == TextAlign::UpperRight || a == TextAlign::MiddleRight || a == TextAlign::LowerRight; }
bool IsUpper(TextAlign a) { return a == TextAlign::UpperLeft || a == TextAlign::UpperCenter || a == TextAlign::UpperRight; }
bool IsLower(TextAlign a) { return a == TextAlign::LowerLeft || a == TextAlign::LowerCenter || a == TextAlign::LowerRight; }

int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxTextSize); }
// A positive width never rounds away: 0.2 still gives one pixel, while 2.6 gives 3 and 0 means no
// outline.
int OutlinePixels(float width) { return width > 0 ? std::max(1, static_cast<int>(std::lround(width))) : 0; }

}  // namespace

// Rendered texts and the fonts they came from. Every entry has its key in uses and holds the
// iterator to it, so the two containers must change together; list iterators stay valid while
// other elements come and go.
struct SdlPainter::TextCache {
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::list<std::string>::iterator use;
    };
    std::map<std::tuple<bool, int, int>, TTF_Font*> fonts;  // bold, size, outline
    std::unordered_map<std::string, Entry> entries;
    std::list<std::string> uses;  // most recent first
    bool warnedNoFont = false;

    // Returns the font for this look, opening it at the first request, or null when it cannot be
    // had. The outline is part of the key because SDL_ttf stores it in the font object, so one
    // object cannot serve both the fill and the edge.
    TTF_Font* Font(bool bold, int size, int outline) {
        const auto key = std::make_tuple(bold, size, outline);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* font = nullptr;
        const std::string path = FontPath(bold);
        if (!path.empty()) font = TTF_OpenFont(path.c_str(), size);
        if (font) {
            if (outline > 0) TTF_SetFontOutline(font, outline);
        } else if (!warnedNoFont) {
            warnedNoFont = true;
            Log::Warning(path.empty() ? std::string("painter: no DejaVu font found; text is not drawn")
                                      : "painter: cannot open font " + path + ": " + TTF_GetError());
        }
        fonts[key] = font;  // a failure is remembered too, so it is not retried every frame
        return font;
    }

    void Touch(Entry& e, const std::string& key) {
        uses.erase(e.use);
        uses.push_front(key);
        e.use = uses.begin();
    }

    void Evict() {
        while (entries.size() > kTextCapacity && !uses.empty()) {
            auto it = entries.find(uses.back());
            if (it != entries.end()) {
                SDL_DestroyTexture(it->second.texture);
                entries.erase(it);
            }
            uses.pop_back();
        }
    }

    void Release() {
        for (auto& [key, e] : entries) SDL_DestroyTexture(e.texture);
        entries.clear();
        uses.clear();
        for (auto& [key, font] : fonts) {
            if (font) TTF_CloseFont(font);
        }
        fonts.clear();
    }
};

// Textures by bitmap id, limited by their total bytes. clock goes up by one at each use, so the
// entry with the smallest lastUse is the one drawn longest ago.
struct SdlPainter::BitmapCache {
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };
    std::unordered_map<std::uint64_t, Entry> entries;
    std::size_t bytes = 0;
    std::uint64_t clock = 0;

    SDL_Texture* Get(SDL_Renderer* renderer, const Bitmap& bitmap) {
        // Only the id is compared: pixels changed under an id that is already cached are not
        // uploaded again.
        if (auto it = entries.find(bitmap.id); it != entries.end()) {
            it->second.lastUse = ++clock;
            return it->second.texture;
        }
        // Four bytes a pixel are required, since SDL_UpdateTexture reads height rows of width * 4
        // bytes without knowing the vector's size.
        if (bitmap.width <= 0 || bitmap.height <= 0 ||
            bitmap.rgba.size() != static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4) {
            return nullptr;
        }
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        if (!texture) {
            Log::Error(std::string("painter: no texture for a bitmap: ") + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(texture, nullptr, bitmap.rgba.data(), bitmap.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        const std::size_t size = bitmap.rgba.size();
        entries[bitmap.id] = Entry{texture, size, ++clock};
        bytes += size;
        // Evicts after the insert, so the total may pass the budget for a moment. A 2048 x 2048
        // bitmap takes 16 MiB: twelve fill the 192 MiB exactly, and a thirteenth pushes out the
        // oldest.
        Evict(bitmap.id);
        return texture;
    }

    // Least recently drawn first, never the one just made.
    void Evict(std::uint64_t keep) {
        while (bytes > kBitmapBudget && entries.size() > 1) {
            auto oldest = entries.end();
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->first != keep && (oldest == entries.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
            }
            if (oldest == entries.end()) break;
            bytes -= oldest->second.bytes;
            SDL_DestroyTexture(oldest->second.texture);
            entries.erase(oldest);
        }
    }

    void Release() {
        for (auto& [id, e] : entries) SDL_DestroyTexture(e.texture);
        entries.clear();
        bytes = 0;
    }
};

SdlPainter::SdlPainter() : m_text(std::make_unique<TextCache>()), m_bitmaps(std::make_unique<BitmapCache>()) {
    m_ttf = TTF_Init() == 0;
    if (!m_ttf) Log::Error(std::string("painter: SDL_ttf did not start: ") + TTF_GetError());
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height) : SdlPainter() { Bind(renderer, width, height); }

SdlPainter::~SdlPainter() {
    // The order matters: fonts have to be closed before TTF_Quit, which in turn matches the one
    // successful TTF_Init.
    ReleaseResources();
    if (m_ttf) TTF_Quit();
}

void SdlPainter::Bind(SDL_Renderer* renderer, int width, int height) {
    m_renderer = renderer;
    m_width = width;
    m_height = height;
}

void SdlPainter::ReleaseResources() {
    if (m_text) m_text->Release();
    if (m_bitmaps) m_bitmaps->Release();
}

void SdlPainter::SetSize(int width, int height) {
    m_width = width;
    m_height = height;
    // The stacked clips were cut to the old size, so they are dropped rather than adjusted. A
    // PopClip still owed after this finds the stack empty and does nothing.
    m_clips.clear();
    m_clipEmpty = false;
    if (m_renderer) SDL_RenderSetClipRect(m_renderer, nullptr);
}

std::string SdlPainter::FontPath(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    if (auto own = Resources::Resolve(std::string("Fonts/") + file)) return own->string();
    std::error_code ec;
    const std::filesystem::path system = std::filesystem::path(kSystemFontDir) / file;
    if (std::filesystem::exists(system, ec)) return system.string();
    return {};
}

std::size_t SdlPainter::cachedTexts() const { return m_text->entries.size(); }
std::size_t SdlPainter::cachedBitmaps() const { return m_bitmaps->entries.size(); }

void SdlPainter::DrawBitmap(const Bitmap& bitmap, const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs,
                            const Color& tint) {
    if (ClippedOut() || points.size() < 3 || uvs.size() != points.size() || tint.a <= 0) return;
    SDL_Texture* texture = m_bitmaps->Get(m_renderer, bitmap);
    if (!texture) {
        // Without a texture the shape is still shown, as a flat area in the tint.
        FillPolygon(points, tint);
        return;
    }
    const SDL_Color c = ToSdl(tint);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        vertices.push_back(SDL_Vertex{{points[i].x, points[i].y}, c, {uvs[i].x, uvs[i].y}});
    }
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(m_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlPainter::SetColor(const Color& color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Being a FillRect, it stays within the current clip, and a fully transparent colour leaves the
// frame as it was.
void SdlPainter::Clear(const Color& color) { FillRect({0, 0, static_cast<float>(m_width), static_cast<float>(m_height)}, color); }

void SdlPainter::FillRect(const PixelRect& rect, const Color& color) {
    if (ClippedOut() || rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    SetColor(color);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(m_renderer, &r);
}

void SdlPainter::StrokeRect(const PixelRect& rect, const Color& color, float thickness) {
    if (thickness <= 0) return;
    // Limited to half of each side, and the side bars fit between the top and bottom ones, so a
    // translucent border covers no area twice. A 10 x 4 rectangle with thickness 3 gets t = 2: the
    // two bars fill it and the sides, 0 high, are skipped.
    const float t = std::min({thickness, rect.w / 2, rect.h / 2});
    FillRect({rect.x, rect.y, rect.w, t}, color);
    FillRect({rect.x, rect.y + rect.h - t, rect.w, t}, color);
    FillRect({rect.x, rect.y + t, t, rect.h - 2 * t}, color);
    FillRect({rect.x + rect.w - t, rect.y + t, t, rect.h - 2 * t}, color);
}

// Splits the outline into a fan of triangles from point 0, which is right for convex shapes. Five
// points give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
void SdlPainter::FillPolygon(const std::vector<glm::vec2>& points, const Color& color) {
    if (ClippedOut() || points.size() < 3 || color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const glm::vec2& p : points) vertices.push_back(SDL_Vertex{{p.x, p.y}, c, {0, 0}});
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    // The vertices carry the colour; this is for the blend mode, which SDL_RenderGeometry takes
    // from the renderer when there is no texture.
    SetColor(color);
    SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlPainter::FillCircle(glm::vec2 centre, float radius, const Color& color) {
    if (ClippedOut() || radius <= 0 || color.a <= 0) return;
    // Bigger circles get more sides: radius 40 gives 30, while radius 10 is raised to 12 and
    // radius 200 held at 128.
    const int segments = std::clamp(static_cast<int>(radius * 0.75f), 12, 128);
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(segments + 1);
    vertices.push_back(SDL_Vertex{{centre.x, centre.y}, c, {0, 0}});
    for (int i = 0; i < segments; ++i) {
        const float a = 6.28318530718f * static_cast<float>(i) / static_cast<float>(segments);
        vertices.push_back(SDL_Vertex{{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, c, {0, 0}});
    }
    std::vector<int> indices;
    indices.reserve(segments * 3);
    // Vertex 0 is the centre and the modulo closes the ring: with 12 segments the last triangle is
    // (0, 12, 1).
    for (int i = 0; i < segments; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
    SetColor(color);
    SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlPainter::Line(glm::vec2 a, glm::vec2 b, const Color& color, float thickness) {
    if (ClippedOut() || color.a <= 0 || thickness <= 0) return;
    const glm::vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Zero length must leave here too, since the division below needs a length.
    if (thickness <= 1.0f || length <= 0) {
        SetColor(color);
        SDL_RenderDrawLineF(m_renderer, a.x, a.y, b.x, b.y);
        return;
    }
    // n is the normal scaled to half the thickness. From (0, 0) to (10, 0) with thickness 4 it is
    // (0, 2), so the corners lie 2 to either side of the line.
    const glm::vec2 n = glm::vec2(-d.y, d.x) * (thickness * 0.5f / length);
    FillPolygon({a + n, b + n, b - n, a - n}, color);
}

// Looks the text up by everything that shapes its pixels, renders it on a miss, then tints and
// places the texture. Position is not part of the key, so a moved label reuses its texture.
void SdlPainter::Text(const std::string& text, const PixelRect& rect, const TextStyle& style) {
    if (ClippedOut() || text.empty() || style.size <= 0 || style.color.a <= 0) return;
    const int size = PixelSize(style.size);
    const int outline = OutlinePixels(style.outlineWidth);
    TTF_Font* font = m_text->Font(style.bold, size, 0);
    TTF_Font* outlineFont = outline > 0 ? m_text->Font(style.bold, size, outline) : nullptr;
    if (!font || (outline > 0 && !outlineFont)) return;

    // 0 makes SDL_ttf break lines only at newlines. The width enters the key only when wrapping,
    // so resizing an unwrapped label does not render it again.
    const int wrapLength = style.wrap && rect.w >= 1 ? static_cast<int>(rect.w) : 0;
    const int wrapAlign = IsLeft(style.align) ? TTF_WRAPPED_ALIGN_LEFT
                          : IsRight(style.align) ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_CENTER;
    std::string key = text;
    key += '\x1f';
    key += std::to_string(style.bold) + ',' + std::to_string(size) + ',' + std::to_string(outline) + ',' +
           std::to_string(wrapLength) + ',' + std::to_string(wrapAlign);
    if (outline > 0) {
        // Two colours are baked into an outlined texture; a plain one is white and tinted.
        const SDL_Color f = ToSdl(style.color), o = ToSdl(style.outlineColor);
        key += ',' + std::to_string(f.r) + '.' + std::to_string(f.g) + '.' + std::to_string(f.b) + ',' +
               std::to_string(o.r) + '.' + std::to_string(o.g) + '.' + std::to_string(o.b) + '.' + std::to_string(o.a);
    }

    TextCache& cache = *m_text;
    auto it = cache.entries.find(key);
    if (it == cache.entries.end()) {
        const SDL_Color white{255, 255, 255, 255};
        SDL_Color fill = white;
        // The text colour's alpha is left out of both the fill and the key because it is applied
        // when drawing; a fading label keeps one texture.
        if (outline > 0) fill = ToSdl(style.color), fill.a = 255;
        // The font object is shared by all alignments, so this has to be set before each
        // rendering.
        TTF_SetFontWrappedAlign(font, wrapAlign);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), fill, wrapLength);
        if (surface && outline > 0) {
            TTF_SetFontWrappedAlign(outlineFont, wrapAlign);
            SDL_Color edge = ToSdl(style.outlineColor);
            // The edge is rendered with room for the outline on both sides: wrapping at 200 with
            // outline 2 uses 204. The fill is then laid on top, moved in by the outline so that it
            // sits in the middle of its edge.
            SDL_Surface* back = TTF_RenderUTF8_Blended_Wrapped(outlineFont, text.c_str(), edge,
                                                               wrapLength > 0 ? wrapLength + 2 * outline : 0);
            if (back) {
                SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
                SDL_Rect at{outline, outline, surface->w, surface->h};
                SDL_BlitSurface(surface, nullptr, back, &at);
                SDL_FreeSurface(surface);
                surface = back;
            }
        }
        if (!surface) return;  // nothing drawable (e.g. only spaces)
        SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        const int w = surface->w, h = surface->h;
        SDL_FreeSurface(surface);
        if (!texture) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        cache.uses.push_front(key);
        it = cache.entries.emplace(key, TextCache::Entry{texture, w, h, cache.uses.begin()}).first;
        // The new key stands at the front of uses, so older texts go first. The lookup is repeated
        // because Evict erases from the same map.
        cache.Evict();
        it = cache.entries.find(key);
        if (it == cache.entries.end()) return;
    } else {
        cache.Touch(it->second, key);
    }

    const TextCache::Entry& e = it->second;
    const SDL_Color c = ToSdl(style.color);
    if (outline > 0) {
        SDL_SetTextureColorMod(e.texture, 255, 255, 255);
    } else {
        SDL_SetTextureColorMod(e.texture, c.r, c.g, c.b);
    }
    SDL_SetTextureAlphaMod(e.texture, c.a);
    const float w = static_cast<float>(e.w), h = static_cast<float>(e.h);
    const float x = IsLeft(style.align) ? rect.x : IsRight(style.align) ? rect.x + rect.w - w : rect.x + (rect.w - w) / 2;
    const float y = IsUpper(style.align) ? rect.y : IsLower(style.align) ? rect.y + rect.h - h : rect.y + (rect.h - h) / 2;
    // Whole pixels keep the glyphs sharp: text 40 wide, centred in a rectangle at x = 10 that is
    // 101 wide, falls at 40.5 and is drawn at 41.
    const SDL_FRect dst{std::round(x), std::round(y), w, h};
    SDL_RenderCopyF(m_renderer, e.texture, nullptr, &dst);
}

// Measures the text as a single line, since style.wrap is not looked at. The outline counts on
// both sides, so an outline of 2 makes each dimension 4 larger.
glm::vec2 SdlPainter::MeasureText(const std::string& text, const TextStyle& style) {
    if (text.empty() || style.size <= 0) return {0, 0};
    const int size = PixelSize(style.size);
    TTF_Font* font = m_text->Font(style.bold, size, 0);
    if (!font) return {0, 0};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {0, 0};
    const int outline = OutlinePixels(style.outlineWidth);
    return {static_cast<float>(w + 2 * outline), static_cast<float>(h + 2 * outline)};
}

void SdlPainter::PushClip(const PixelRect& rect) {
    PixelRect below = m_clips.empty() ? PixelRect{0, 0, static_cast<float>(m_width), static_cast<float>(m_height)}
                                      : m_clips.back();
    const float x0 = std::max(below.x, rect.x), y0 = std::max(below.y, rect.y);
    const float x1 = std::min(below.x + below.w, rect.x + rect.w), y1 = std::min(below.y + below.h, rect.y + rect.h);
    // Pushed even when nothing is left, so each PushClip has its PopClip. With (0, 0, 100, 100)
    // below, (50, 80, 100, 100) becomes (50, 80, 50, 20).
    m_clips.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
    ApplyClip();
}

void SdlPainter::PopClip() {
    if (m_clips.empty()) return;
    m_clips.pop_back();
    ApplyClip();
}

void SdlPainter::ApplyClip() {
    if (m_clips.empty()) {
        m_clipEmpty = false;
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const PixelRect& c = m_clips.back();
    // The edges are rounded, not the size, so clips that share an edge meet without a gap: x 10.4
    // with width 10.2 covers 10 to 21, and a neighbour at 20.6 starts at 21.
    const int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
    const int x1 = static_cast<int>(std::lround(c.x + c.w)), y1 = static_cast<int>(std::lround(c.y + c.h));
    m_clipEmpty = x1 <= x0 || y1 <= y0;
    // SDL keeps its former rectangle here, so drawing has to be held back by m_clipEmpty.
    if (m_clipEmpty) return;
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(m_renderer, &r);
}

}  // namespace engine
