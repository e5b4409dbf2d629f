/*
 * Makes sprites from shapes, pixels or picture files and hands them out by name. Find looks at the
 * sprites registered by code, then at files already read, then at a lazily built index of the
 * Sprites folder, and falls back to a placeholder. An SVG keeps its text and is drawn by Raster
 * per size step, while a PNG or placeholder holds one fixed bitmap. The registry mutex guards the
 * name maps, and each sprite's raster cache has a mutex of its own.
 */
#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace engine {
namespace {

// Limit for the longer side of an SVG raster, in pixels.
constexpr int kMaxRasterSide = 4096;
// A further size pushes out the raster that was used longest ago.
constexpr std::size_t kRastersPerSprite = 6;
constexpr int kScaleStepsPerOctave = 8;  // rasters differ by about 9 % in size

// The mutex guards every other member. A name in sprites hides the same name in files and index.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;  // registered by code
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> files;    // read from files (or their placeholders)
    std::unordered_map<std::string, std::filesystem::path> index;            // name -> file
    bool scanned = false;
};
// Built on the first call, so code that runs during static initialisation can already register
// sprites.
Registry& TheRegistry() {
    static Registry r;
    return r;
}

std::filesystem::path SpriteFolder() { return Resources::Root() / "Sprites"; }

// Every picture file below Sprites/, by name (the file name without its extension).
void Scan(Registry& r) {
    r.index.clear();
    // Set before the folder is checked: a missing folder then counts as scanned and is not looked
    // for again until ReloadFiles. The caller holds the registry mutex.
    r.scanned = true;
    const std::filesystem::path root = SpriteFolder();
    // With an error code the filesystem calls report failure instead of throwing; an error while
    // iterating ends the scan and keeps the names found so far.
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::filesystem::path& p = it->path();
        const std::string ext = p.extension().string();
        // The comparison is case-sensitive, so "icon.PNG" is passed over.
        if (ext != ".svg" && ext != ".png") continue;
        const std::string name = p.stem().string();
        // emplace leaves an existing entry alone, so on a duplicate name `at` points at the file
        // found earlier.
        auto [at, fresh] = r.index.emplace(name, p);
        if (!fresh) {
            // SVG wins over PNG; two files of one kind are a mistake worth saying.
            if (at->second.extension() == ext) {
                Log::Error("sprite '" + name + "': two files, " + at->second.string() + " and " + p.string() + "; the first is used");
            } else if (ext == ".svg") {
                at->second = p;
            }
        }
    }
}

// Copies the pixels into a Bitmap in R, G, B, A byte order. The caller still owns `surface` and
// frees it; a failed conversion gives null.
std::shared_ptr<Bitmap> FromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = rgba->w;
    bitmap->height = rgba->h;
    bitmap->rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row may be padded, so the source advances by pitch while the bitmap stays
        // tightly packed: 3 pixels take 12 bytes there, whatever the pitch.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + static_cast<std::ptrdiff_t>(rgba->w) * 4,
                  bitmap->rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

// Draws at the given size, or at the picture's own size when width is 0. The stream reads `text`
// in place, so the text must outlive the call. The caller frees the surface, which is null on
// failure.
SDL_Surface* LoadSvg(const std::string& text, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    return s;
}

// The size the SVG reader gives a picture whose root has plain width and height (numbers, "px"
// or no unit): rounded up, as the reader makes its surface. Finding a picture then needs no
// drawing of it; any other root is drawn once to learn its size.
std::optional<glm::vec2> PlainSvgSize(const std::string& text) {
    const std::size_t root = text.find("<svg");
    const std::size_t end = root == std::string::npos ? root : text.find('>', root);
    if (end == std::string::npos) return std::nullopt;
    // A view into `text`, covering the root tag up to its '>'. It starts with "<svg", so a match
    // for either name below has a character before it and tag[at - 1] stays in range.
    const std::string_view tag(text.data() + root, end - root);
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    auto value = [&](std::string_view name) -> std::optional<float> {
        std::optional<float> found;
        for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
            // Requiring a space in front keeps "stroke-width" from being taken for "width".
            if (!isSpace(tag[at - 1])) continue;
            // Only the plainest spelling, name="number": the reader takes others its own way.
            const std::size_t i = at + name.size();
            if (i >= tag.size() || tag[i] != '=') continue;
            if (i + 1 >= tag.size() || (tag[i + 1] != '"' && tag[i + 1] != '\'')) return std::nullopt;
            const std::size_t close = tag.find(tag[i + 1], i + 2);
            if (close == std::string_view::npos || found) return std::nullopt;  // unclosed, or said twice
            std::string_view v = tag.substr(i + 2, close - i - 2);
            if (v.ends_with("px")) v.remove_suffix(2);
            float number = 0;
            const auto [rest, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
            // The whole value must be a number: "24" and "24px" pass, while "100%" and "10mm"
            // leave text over and are refused. Writing !(number > 0) also refuses NaN.
            if (ec != std::errc() || rest != v.data() + v.size() || !(number > 0) || number > 65536) return std::nullopt;
            found = number;
        }
        return found;
    };
    const std::optional<float> width = value("width");
    const std::optional<float> height = value("height");
    if (!width || !height) return std::nullopt;
    // Rounding up turns a root of 24.5 by 10 into a size of 25 by 10.
    return glm::vec2(std::ceil(*width), std::ceil(*height));
}

// `data-slice="l b r t"` (or one number for all four) on the picture's root element.
glm::vec4 ParseBorder(const std::string& text) {
    const std::size_t at = text.find("data-slice");
    if (at == std::string::npos) return glm::vec4(0);
    const std::size_t open = text.find('"', at);
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos) return glm::vec4(0);
    // Reads numbers up to the first thing that is not one, with negatives raised to 0. "8" gives 8
    // on all four edges and "8 4 8 4" sets each edge; any other count, such as two numbers, gives
    // no border.
    std::istringstream in(text.substr(open + 1, close - open - 1));
    std::vector<float> v;
    float f = 0;
    while (in >> f) v.push_back(std::max(0.0f, f));
    if (v.size() == 1) return glm::vec4(v[0]);
    if (v.size() == 4) return {v[0], v[1], v[2], v[3]};
    return glm::vec4(0);
}

}  // namespace

// The source stays Code, so Raster gives null for this sprite and it is drawn from its shapes.
std::shared_ptr<const Sprite> Sprite::FromShapes(std::string name, glm::vec2 size, std::vector<SpriteShape> shapes) {
    auto s = std::make_shared<Sprite>();
    s->m_name = std::move(name);
    s->m_size = size;
    s->m_shapes = std::move(shapes);
    return s;
}

std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Throws rather than returning null as FromFile does. The exact size match is what keeps the
    // index arithmetic below inside the buffer.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("sprite '" + name + "': pixel data does not match " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    auto s = std::make_shared<Sprite>();
    s->m_name = std::move(name);
    s->m_size = {static_cast<float>(width), static_cast<float>(height)};
    s->m_bitmap = true;
    s->m_pixelWidth = width;
    s->m_pixelHeight = height;
    // Equal neighbours on a row become one rectangle: far fewer painter calls.
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
            const std::uint8_t r = rgba[i], g = rgba[i + 1], b = rgba[i + 2], a = rgba[i + 3];
            int end = x + 1;
            // Extends the run while all four channels match. A row of red, red, blue, clear gives
            // the runs 0..2 and 2..3; the fully transparent pixel gets none.
            while (end < width) {
                const std::size_t j = (static_cast<std::size_t>(y) * width + end) * 4;
                if (rgba[j] != r || rgba[j + 1] != g || rgba[j + 2] != b || rgba[j + 3] != a) break;
                ++end;
            }
            if (a != 0) s->m_runs.push_back({x, end, y, Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f)});
            x = end;
        }
    }
    return s;
}

// Reads the whole file first, then branches on the extension. Every failure sets `error` and
// returns null; it neither logs nor touches the registry, which is left to Find.
std::shared_ptr<const Sprite> Sprite::FromFile(std::string name, const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto s = std::make_shared<Sprite>();
    s->m_name = std::move(name);
    const std::string ext = path.extension().string();
    if (ext == ".svg") {
        s->m_source = Source::Svg;
        s->m_fileData = text.str();
        // Checked here first: the SVG reader leaks what it parsed when it finds no size.
        const std::size_t root = s->m_fileData.find("<svg");
        if (root == std::string::npos ||
            (s->m_fileData.find("width", root) == std::string::npos && s->m_fileData.find("viewBox", root) == std::string::npos)) {
            error = path.string() + " is not a readable SVG picture: no <svg> element with a size";
            return nullptr;
        }
        // The quick way returns early, so it has to read the border itself. The text stays in
        // m_fileData on both ways, since Raster draws from it later.
        if (const std::optional<glm::vec2> size = PlainSvgSize(s->m_fileData)) {
            s->m_size = *size;
            s->m_border = ParseBorder(s->m_fileData);
            return s;
        }
        // Drawn only to learn the size; the surface is dropped straight after.
        SDL_Surface* native = LoadSvg(s->m_fileData, 0, 0);
        if (!native || native->w <= 0 || native->h <= 0) {
            error = path.string() + " is not a readable SVG picture" + (native ? std::string() : std::string(": ") + IMG_GetError());
            if (native) SDL_FreeSurface(native);
            return nullptr;
        }
        s->m_size = {static_cast<float>(native->w), static_cast<float>(native->h)};
        SDL_FreeSurface(native);
        s->m_border = ParseBorder(s->m_fileData);
    } else if (ext == ".png") {
        s->m_source = Source::Png;
        const std::string bytes = text.str();
        // The signature and the header chunk first: the PNG reader leaks on some broken files.
        static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
        // A PNG starts with 8 signature bytes and then the header chunk: 4 of length, 4 of type,
        // 13 of data and 4 of checksum, 33 in all. The type name therefore sits at offset 12.
        if (bytes.size() < 33 || std::string_view(bytes).substr(0, 8) != kSignature || bytes.compare(12, 4, "IHDR") != 0) {
            error = path.string() + " is not a readable PNG picture: no PNG header";
            return nullptr;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands the stream to the loader, which closes it on success and failure alike, so
        // there is no SDL_RWclose here.
        SDL_Surface* surface = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
        if (!surface) {
            error = path.string() + " is not a readable PNG picture: " + IMG_GetError();
            return nullptr;
        }
        // The pixels are copied, so the surface can be freed at once and neither it nor the file
        // bytes are kept.
        s->m_fixed = FromSurface(surface);
        SDL_FreeSurface(surface);
        if (!s->m_fixed) {
            error = path.string() + ": its pixels could not be converted";
            return nullptr;
        }
        s->m_size = {static_cast<float>(s->m_fixed->width), static_cast<float>(s->m_fixed->height)};
    } else {
        error = path.string() + ": only .svg and .png pictures are read";
        return nullptr;
    }
    return s;
}

std::shared_ptr<const Sprite> Sprite::Placeholder(std::string name) {
    constexpr int kSide = 8;
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = bitmap->height = kSide;
    bitmap->rgba.resize(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Squares of 2 by 2 pixels: (0,0) gives 0 and is pink, (2,0) gives 1 and is dark,
            // (2,2) gives 2 and is pink again.
            const bool pink = ((x / 2) + (y / 2)) % 2 == 0;
            std::uint8_t* p = &bitmap->rgba[static_cast<std::size_t>(y * kSide + x) * 4];
            p[0] = pink ? 255 : 30;
            p[1] = pink ? 0 : 30;
            p[2] = pink ? 220 : 30;
            p[3] = 255;
        }
    }
    auto s = std::make_shared<Sprite>();
    s->m_name = std::move(name);
    // Canvas units, unrelated to the 8 by 8 bitmap, which Raster returns as it is for any size
    // asked.
    s->m_size = {100, 100};
    s->m_source = Source::Placeholder;
    s->m_fixed = std::move(bitmap);
    return s;
}

// A null sprite is ignored. A second sprite of the same name replaces the first, though holders of
// the old pointer keep it alive.
void Sprite::Register(std::shared_ptr<const Sprite> sprite) {
    if (!sprite) return;
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // std::move is only a cast here; the key is read before the assignment empties the pointer.
    r.sprites[sprite->name()] = std::move(sprite);
}

std::shared_ptr<const Sprite> Sprite::Find(const std::string& name) {
    if (name.empty()) return nullptr;  // "no picture", as callers mean it
    Registry& r = TheRegistry();
    std::filesystem::path path;
    {
        // The lock covers only the lookups. Reading and decoding the file happen without it, so a
        // slow picture does not hold up other names.
        std::lock_guard lock(r.mutex);
        if (auto it = r.sprites.find(name); it != r.sprites.end()) return it->second;
        if (auto it = r.files.find(name); it != r.files.end()) return it->second;
        if (!r.scanned) Scan(r);
        if (auto it = r.index.find(name); it != r.index.end()) path = it->second;
    }
    std::shared_ptr<const Sprite> sprite;
    if (path.empty()) {
        Log::Error("sprite '" + name + "': no picture file " + (SpriteFolder() / (name + ".svg")).string() +
                   " (or .png); a placeholder is shown");
        // The placeholder is stored under the name like a real picture, so later calls find it and
        // do not search or log again.
        sprite = Placeholder(name);
    } else {
        std::string error;
        sprite = FromFile(name, path, error);
        if (!sprite) {
            Log::Error("sprite '" + name + "': " + error + "; a placeholder is shown");
            sprite = Placeholder(name);
        }
    }
    std::lock_guard lock(r.mutex);
    // Another thread may have loaded the same name meanwhile. emplace then keeps the first entry,
    // and both callers get that one sprite.
    return r.files.emplace(name, std::move(sprite)).first->second;
}

// Goes by the index without opening the file, so a picture that cannot be decoded still counts as
// existing.
bool Sprite::Exists(const std::string& name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    if (r.sprites.contains(name)) return true;
    if (!r.scanned) Scan(r);
    return r.index.contains(name);
}

// Removes only what code registered; a file of the same name is then found by Find again.
void Sprite::Unregister(const std::string& name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.sprites.erase(name);
}

// Registered sprites stay. Sprites already handed out live on with their old content; the next
// lookup that needs the index scans the folder again.
void Sprite::ReloadFiles() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.files.clear();
    r.index.clear();
    r.scanned = false;
}

// Counts successful SVG rasters, including a size drawn again after it was pushed out. It stays 0
// for PNG pictures and placeholders.
int Sprite::rastersMade() const {
    std::lock_guard lock(m_cache->mutex);
    return m_cache->made;
}

std::shared_ptr<const Bitmap> Sprite::Raster(int width, int height) const {
    if (m_source == Source::Code) return nullptr;
    if (m_fixed) return m_fixed;  // bitmaps are scaled by the painter
    if (m_size.x <= 0 || m_size.y <= 0) return nullptr;
    // The larger ratio makes both sides big enough. The small floor keeps log2 finite when width
    // and height are 0.
    const float want = std::max({static_cast<float>(width) / m_size.x, static_cast<float>(height) / m_size.y, 1e-3f});
    // Rounds up to the next step. A 100x50 picture asked for at 150x60 wants 1.5, log2 of that
    // times 8 is 4.68, so the step is 5 and the scale about 1.54. Taking off 1e-4 keeps rounding
    // error from lifting an exact step, such as 8 for a scale of 2, to the next one.
    int step = static_cast<int>(std::ceil(std::log2(want) * kScaleStepsPerOctave - 1e-4f));
    float scale = std::exp2(static_cast<float>(step) / kScaleStepsPerOctave);
    // For a 100x50 picture the limit is 40.96. A request beyond it gets a raster smaller than
    // asked.
    const float limit = kMaxRasterSide / std::max(m_size.x, m_size.y);
    if (scale > limit) {
        scale = limit;
        step = static_cast<int>(std::floor(std::log2(limit) * kScaleStepsPerOctave));
    }

    // Held while drawing too, so two threads asking for the same size do not both make it. The
    // cache sits behind a pointer, which lets this const method change it.
    std::lock_guard lock(m_cache->mutex);
    RasterCache& cache = *m_cache;
    const std::pair<int, int> key{step, 0};
    if (auto it = cache.bySize.find(key); it != cache.bySize.end()) {
        // The clock grows with every use, so the lowest stamp marks the raster unused for longest.
        it->second.second = ++cache.clock;
        return it->second.first;
    }
    // Rounded up so no part of a pixel is lost: 100x50 at 1.54 becomes 155x78. The minimum of 1
    // keeps a tiny scale from asking for an empty surface, and LoadSvg from reading a width of 0
    // as native size.
    const int w = std::max(1, static_cast<int>(std::ceil(m_size.x * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(m_size.y * scale)));
    SDL_Surface* surface = LoadSvg(m_fileData, w, h);
    std::shared_ptr<const Bitmap> bitmap = surface ? FromSurface(surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!bitmap) {
        Log::Error("sprite '" + m_name + "': rasterising at " + std::to_string(w) + "x" + std::to_string(h) + " failed: " + IMG_GetError());
        return nullptr;
    }
    ++cache.made;
    // Makes room before inserting, so the map never exceeds the limit. A caller still holding the
    // erased bitmap keeps it alive through its shared pointer.
    if (cache.bySize.size() >= kRastersPerSprite) {
        auto oldest = std::min_element(cache.bySize.begin(), cache.bySize.end(),
                                       [](const auto& a, const auto& b) { return a.second.second < b.second.second; });
        cache.bySize.erase(oldest);
    }
    cache.bySize[key] = {bitmap, ++cache.clock};
    return bitmap;
}

}  // namespace engine
