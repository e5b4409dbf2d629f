#include "engine/ui/Sprite.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}
}  // namespace

std::shared_ptr<const Sprite> Sprite::FromShapes(std::string name, glm::vec2 size, std::vector<SpriteShape> shapes) {
    auto s = std::make_shared<Sprite>();
    s->m_name = std::move(name);
    s->m_size = size;
    s->m_shapes = std::move(shapes);
    return s;
}

std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, int width, int height, const std::vector<std::uint8_t>& rgba) {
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

void Sprite::Register(std::shared_ptr<const Sprite> sprite) {
    if (!sprite) return;
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.sprites[sprite->name()] = std::move(sprite);
}

std::shared_ptr<const Sprite> Sprite::Find(const std::string& name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.sprites.find(name);
    return it == r.sprites.end() ? nullptr : it->second;
}

void Sprite::Unregister(const std::string& name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.sprites.erase(name);
}

}  // namespace engine
