/*
 * Turns a figure's JSON text into an immutable SkeletonData and shares the results by name. Load
 * checks the name, reads the text and passes it to Parse, which builds skins, parts and animations
 * through the helpers. A helper that meets bad input throws through Fail; Parse catches that and
 * returns null with the message, so one bad entry rejects the whole figure. The cache behind Load
 * is shared by all callers and guarded by a mutex.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Carries the message from a helper up to the catch in Parse. It does not derive from
// std::exception, so a handler for that type would not see it.
struct ParseError {
    std::string message;
};

// Being noreturn lets functions such as Colour end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& message) { throw ParseError{message}; }

// A missing key and an explicit null both give the fallback; a value of another type is an error,
// not a fallback.
float Number(const json& obj, const char* key, float fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return fallback;
    if (!it->is_number()) Fail(where + ": '" + key + "' must be a number");
    const float v = it->get<float>();
    // Tested after the conversion to float, because a number can be finite as a double and still
    // too large for a float.
    if (!std::isfinite(v)) Fail(where + ": '" + key + "' must be finite");
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
glm::vec4 Colour(const json& value, const std::string& where) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            glm::vec4 c{1, 1, 1, 1};
            // Each step reads two digits after the '#'. For "#ff8000", i = 0, 2, 4 give 255/255 =
            // 1, 128/255 = 0.502 and 0; i = 6 ends the loop and alpha keeps its 1.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = HexDigit(s[i + 1]);
                const int lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) Fail(where + ": bad colour '" + s + "'");
                c[static_cast<int>(i / 2)] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            return c;
        }
        Fail(where + ": bad colour '" + s + "' (use #rrggbb or #rrggbbaa)");
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        glm::vec4 c{1, 1, 1, 1};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) Fail(where + ": colour parts must be numbers");
            // Numbers out of range are clamped, not refused: 1.5 becomes 1.
            c[static_cast<int>(i)] = std::clamp(value[i].get<float>(), 0.0f, 1.0f);
        }
        return c;
    }
    Fail(where + ": a colour is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
}

// Looks up an optional key and checks its type with the given json predicate, such as
// &json::is_array. Null means absent or JSON null. The pointer refers into obj, so it must not be
// used after the document is gone.
const json* Member(const json& obj, const char* key, bool (json::*kind)() const noexcept, const char* kindName,
                   const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    if (!((*it).*kind)()) Fail(where + ": '" + key + "' must be " + kindName);
    return &*it;
}

FigureAnimation ParseAnimation(const std::string& name, const json& a) {
    const std::string where = "animation '" + name + "'";
    if (!a.is_object()) Fail(where + " must be an object");
    FigureAnimation out;
    out.name = name;
    // Checked separately because Number would quietly turn a missing duration into 0.
    if (!a.contains("duration")) Fail(where + ": 'duration' is missing");
    out.duration = Number(a, "duration", 0, where);
    if (out.duration < 0) Fail(where + ": 'duration' must not be negative");
    if (const json* events = Member(a, "events", &json::is_array, "a list", where)) {
        for (const json& e : *events) {
            if (!e.is_object()) Fail(where + ": an event must be an object");
            FigureEvent ev;
            const json* evName = Member(e, "name", &json::is_string, "a text", where);
            if (!evName || evName->get<std::string>().empty()) Fail(where + ": an event needs a name");
            ev.name = evName->get<std::string>();
            ev.time = Number(e, "time", 0, where + " event '" + ev.name + "'");
            // Both ends are allowed: with a duration of 2, an event at 2 is kept and one at 2.5 is
            // refused.
            if (ev.time < 0 || ev.time > out.duration)
                Fail(where + ": event '" + ev.name + "' lies outside the animation (0.." + std::to_string(out.duration) + ")");
            out.events.push_back(std::move(ev));
        }
        // The stable sort keeps events with equal times in the order the file lists them.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const FigureEvent& x, const FigureEvent& y) { return x.time < y.time; });
    }
    FigureMotion& m = out.motion;
    m.bob = Number(a, "bob", 0, where);
    m.pulse = Number(a, "pulse", 0, where);
    m.swing = Number(a, "swing", 0, where);
    m.spin = Number(a, "spin", 0, where);
    m.scaleFrom = Number(a, "scaleFrom", 1, where);
    m.scaleTo = Number(a, "scaleTo", 1, where);
    return out;
}

FigurePart ParsePart(const json& p, std::size_t index) {
    const std::string where = "parts[" + std::to_string(index) + "]";
    if (!p.is_object()) Fail(where + " must be an object");
    FigurePart out;
    std::string shape = "circle";
    if (const json* s = Member(p, "shape", &json::is_string, "a text", where)) shape = s->get<std::string>();
    if (shape == "circle") out.shape = FigurePart::Shape::Circle;
    else if (shape == "rect") out.shape = FigurePart::Shape::Rect;
    else if (shape == "sprite") out.shape = FigurePart::Shape::Sprite;
    else Fail(where + ": unknown shape '" + shape + "' (circle, rect or sprite)");
    if (out.shape == FigurePart::Shape::Sprite) {
        const json* name = Member(p, "sprite", &json::is_string, "a text", where);
        if (!name || name->get<std::string>().empty()) Fail(where + ": a sprite part needs \"sprite\", the picture's name");
        out.sprite = name->get<std::string>();
    }
    out.centre = {Number(p, "x", 0, where), Number(p, "y", 0, where)};
    out.radius = Number(p, "radius", 0.5f, where);
    out.size = {Number(p, "w", 1, where), Number(p, "h", 1, where)};
    out.angle = Number(p, "angle", 0, where);
    // Checked whatever the shape, so a circle with a negative "w" is refused although circles use
    // only the radius.
    if (out.radius < 0 || out.size.x < 0 || out.size.y < 0) Fail(where + ": sizes must not be negative");
    // Found directly instead of through Member, since a colour may be a text or a list. A null
    // therefore reaches Colour and is an error here, while other optional keys treat it as absent.
    if (auto it = p.find("color"); it != p.end()) out.color = Colour(*it, where);
    if (const json* t = Member(p, "tint", &json::is_boolean, "true or false", where)) out.tint = t->get<bool>();
    return out;
}

// Held for every access to Cache(). It is not recursive, so code running under it must not call
// Load or ClearCache.
std::mutex g_cacheMutex;
std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
    return cache;
}

}  // namespace

// The pointer refers into this object's own list, so a caller must keep the SkeletonData alive
// while using it; null means no such name.
const FigureAnimation* SkeletonData::FindAnimation(const std::string& name) const {
    for (const auto& a : m_animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

const FigureSkin* SkeletonData::FindSkin(const std::string& name) const {
    for (const auto& s : m_skins) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& name, std::string& error) {
    // The false turns off the library's exceptions, so broken text comes back as a discarded
    // value.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    try {
        if (!doc.is_object()) Fail("the top level must be an object");
        auto data = std::make_shared<SkeletonData>();
        data->m_name = name;
        data->m_size = Number(doc, "size", 1, "figure");
        if (!(data->m_size > 0)) Fail("figure: 'size' must be positive");

        if (const json* skins = Member(doc, "skins", &json::is_object, "an object of name to colour", "figure")) {
            for (auto it = skins->begin(); it != skins->end(); ++it) {
                if (it.key().empty()) Fail("skins: a skin needs a name");
                data->m_skins.push_back({it.key(), Colour(it.value(), "skin '" + it.key() + "'")});
            }
        }
        // Guarantees at least one skin, which the front() call below relies on.
        if (data->m_skins.empty()) data->m_skins.push_back({"default", {1, 1, 1, 1}});
        if (const json* def = Member(doc, "defaultSkin", &json::is_string, "a text", "figure")) {
            data->m_defaultSkin = def->get<std::string>();
            if (!data->FindSkin(data->m_defaultSkin)) Fail("figure: default skin '" + data->m_defaultSkin + "' is not a skin");
        } else {
            // The json type keeps object keys sorted, so without a "default" skin the first name
            // in that order wins: "red" and "blue" in the file give "blue".
            data->m_defaultSkin = data->FindSkin("default") ? "default" : data->m_skins.front().name;
        }

        if (const json* parts = Member(doc, "parts", &json::is_array, "a list", "figure")) {
            for (std::size_t i = 0; i < parts->size(); ++i) data->m_parts.push_back(ParsePart((*parts)[i], i));
        }
        // A figure without parts still shows something: a circle as wide as its size (size 3 gives
        // radius 1.5), coloured by the skin.
        if (data->m_parts.empty()) {
            FigurePart body;
            body.radius = data->m_size * 0.5f;
            body.tint = true;
            data->m_parts.push_back(body);
        }

        if (const json* anims = Member(doc, "animations", &json::is_object, "an object of name to animation", "figure")) {
            for (auto it = anims->begin(); it != anims->end(); ++it) {
                if (it.key().empty()) Fail("animations: an animation needs a name");
                data->m_animations.push_back(ParseAnimation(it.key(), it.value()));
            }
        }
        return data;
    } catch (const ParseError& e) {
        error = e.message;
        return nullptr;
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& figure) {
    // Held through reading and parsing as well, so two threads asking for the same figure cannot
    // both load it.
    std::lock_guard lock(g_cacheMutex);
    auto& cache = Cache();
    // The stored pointer may be null from an earlier failure; it is returned as it is, without
    // another attempt or log line.
    if (auto it = cache.find(figure); it != cache.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    const std::string path = "Figures/" + figure;
    // Separators are refused so that a name cannot add folders to the path; the refusal is cached
    // like any other failure.
    if (figure.empty() || figure.find('/') != std::string::npos || figure.find('\\') != std::string::npos) {
        Log::Error("figure name refused: '" + figure + "'");
    } else if (auto text = Resources::LoadText(path + ".json")) {
        std::string error;
        data = Parse(*text, figure, error);
        if (!data) Log::Error("figure '" + path + ".json': " + error);
    } else {
        Log::Error("figure '" + path + ".json' not found");
    }
    // A failure is remembered too: a pool of figures logs a broken file once, not per copy.
    cache[figure] = data;
    return data;
}

void SkeletonData::ClearCache() {
    std::lock_guard lock(g_cacheMutex);
    // Figures still held through a shared_ptr live on with their old content. Later calls to Load
    // read the files again, including those that failed before.
    Cache().clear();
}

}  // namespace engine
