/*
 * Turns a JSON layout into a tree of GameObjects with widgets, links and event handlers. Load
 * checks the path, asks its caller for the parsed document and hands it to a Builder made for that
 * one layout. The Builder works in passes under an inactive root: nodes and widgets, links between
 * nodes, handlers, then the OnLayoutLoaded hooks; only then does the root get its parent and
 * active state. ParsedLayouts shares parsed files between loads and read-ahead threads under a
 * mutex. A failed load ends as a logged message and a null result.
 */
#include "engine/ui/LayoutLoader.h"

#include <atomic>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutHooks.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;
using Kind = LayoutBinder::Handler::Kind;

// A handler named in the file, with its fixed argument if any: "OnButtonStar(4)".
struct HandlerCall {
    std::string name;
    bool hasArg = false;
    Kind argKind = Kind::Void;
    // A whole number fills both i and f, so it can feed an Int or a Float handler: "4" gives i = 4
    // and f = 4.0.
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
};

// Text of blanks alone becomes empty. The casts to unsigned char matter because std::isspace is
// undefined for negative values, which a plain char can hold in UTF-8 text.
std::string Trim(std::string_view v) {
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    return std::string(v);
}

// Letters, digits and '_' with no digit first: "4Stars", "On Close" and an empty name are refused.
bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// Splits at the first '(' and types the argument by its spelling: true or false, quoted text,
// whole number, then number. "OnButtonStar(4)" has its '(' at 12 and a size of 15, so the argument
// is 15 - 12 - 2 = 1 character from position 13, "4". Empty brackets are an error, not a call
// without argument.
HandlerCall ParseHandlerCall(const std::string& text) {
    HandlerCall call;
    const std::string t = Trim(text);
    const std::size_t open = t.find('(');
    if (open == std::string::npos) {
        call.name = t;
    } else {
        if (t.back() != ')') throw LayoutError("cannot read handler '" + text + "'");
        call.name = Trim(std::string_view(t).substr(0, open));
        const std::string arg = Trim(std::string_view(t).substr(open + 1, t.size() - open - 2));
        call.hasArg = true;
        if (arg == "true" || arg == "false") {
            call.argKind = Kind::Bool;
            call.b = arg == "true";
        } else if (arg.size() >= 2 && (arg.front() == '\'' || arg.front() == '"') && arg.back() == arg.front()) {
            // The size test above keeps a lone quote from counting as both the opening and the
            // closing one. The text between the quotes is taken as it stands, with no escapes.
            call.argKind = Kind::String;
            call.s = arg.substr(1, arg.size() - 2);
        } else {
            const char* first = arg.data();
            const char* last = arg.data() + arg.size();
            // The whole argument must be used up: for "2.5" the int parse stops at the '.', so p
            // is not last and the float parse takes over. A whole number too large for int goes
            // the same way and becomes a Float.
            if (auto [p, ec] = std::from_chars(first, last, call.i); ec == std::errc() && p == last && !arg.empty()) {
                call.argKind = Kind::Int;
                call.f = static_cast<float>(call.i);
            } else if (auto [q, ec2] = std::from_chars(first, last, call.f); ec2 == std::errc() && q == last && !arg.empty()) {
                call.argKind = Kind::Float;
            } else {
                throw LayoutError("cannot read the argument of handler '" + text + "'");
            }
        }
    }
    // Checked after the brackets are cut off, so it covers both forms; "(4)" fails here with an
    // empty name.
    if (!IsIdentifier(call.name)) throw LayoutError("cannot read handler '" + text + "'");
    return call;
}

const char* KindName(Kind k) {
    switch (k) {
        case Kind::Void: return "no argument";
        case Kind::Int: return "a whole number";
        case Kind::Float: return "a number";
        case Kind::Bool: return "true or false";
        case Kind::String: return "a string";
    }
    return "?";
}

// The handler called with the file's fixed argument.
std::function<void()> WithFixedArgument(const LayoutBinder::Handler& h, const HandlerCall& call) {
    // A break means that the argument does not fit the handler and leads to the throw below. The
    // lambdas copy the function and the value, because h lives in a binder that is gone once
    // BindAll returns.
    switch (h.kind) {
        case Kind::Void:
            throw LayoutError("handler '" + call.name + "' takes no argument");
        case Kind::Int:
            if (call.argKind != Kind::Int) break;
            return [fn = h.onInt, v = call.i] { fn(v); };
        case Kind::Float:
            // A whole number is accepted through call.f, so "1" fits a float handler; "1.5" for an
            // int handler is refused.
            if (call.argKind != Kind::Int && call.argKind != Kind::Float) break;
            return [fn = h.onFloat, v = call.f] { fn(v); };
        case Kind::Bool:
            if (call.argKind != Kind::Bool) break;
            return [fn = h.onBool, v = call.b] { fn(v); };
        case Kind::String:
            if (call.argKind != Kind::String) break;
            return [fn = h.onString, v = call.s] { fn(v); };
    }
    throw LayoutError("handler '" + call.name + "' takes " + KindName(h.kind) + ", not " + KindName(call.argKind));
}

// Gives a function to call without a value, for events that have none to pass or whose value the
// handler does not take. A handler that needs an argument must get it from the file, and a
// mismatch throws while the layout loads, not when the event fires.
std::function<void()> NeedsNothing(const LayoutBinder::Handler& h, const HandlerCall& call) {
    if (call.hasArg) return WithFixedArgument(h, call);
    if (h.kind != Kind::Void) {
        throw LayoutError("handler '" + call.name + "' takes " + KindName(h.kind) + "; give it in the file, as " +
                          call.name + "(...)");
    }
    return h.onVoid;
}

// Reads a string property as an enum through a table of names, which must match exactly, capitals
// included. An absent key gives the fallback; an unlisted name is an error that lists the accepted
// ones.
template <class Enum, std::size_t N>
Enum ParseEnum(LayoutProperties& p, const std::string& key, Enum fallback, const std::pair<const char*, Enum> (&names)[N]) {
    if (!p.Has(key)) {
        p.MarkRead(key);
        return fallback;
    }
    const std::string v = p.GetString(key);
    std::string all;
    for (const auto& [name, value] : names) {
        if (v == name) return value;
        all += (all.empty() ? "" : ", ") + std::string(name);
    }
    throw LayoutError("'" + key + "' must be one of " + all + ", not '" + v + "'");
}

// Call it only after the getters for p have run, since a key not read yet counts as unknown. It
// reports the first such key, with a prefix such as "colors: " before it.
void CheckUnread(const LayoutProperties& p, const std::string& what) {
    const auto unread = p.UnreadKeys();
    if (!unread.empty()) throw LayoutError(what + "unknown property '" + unread.front() + "'");
}

// Anchors are fractions of the parent's rectangle, with y growing upwards. "Top" puts both at
// (0.5, 1), the middle of the upper edge, while "TopStretch" runs from (0, 1) to (1, 1) along that
// whole edge. Equal min and max pin the node to a point.
struct AnchorPreset {
    const char* name;
    glm::vec2 min, max;
};
// Names must stay unique: the loop in ApplyRect does not stop at a match, so the last one would
// win.
constexpr AnchorPreset kAnchors[] = {
    {"TopLeft", {0, 1}, {0, 1}},         {"Top", {.5f, 1}, {.5f, 1}},        {"TopRight", {1, 1}, {1, 1}},
    {"Left", {0, .5f}, {0, .5f}},        {"Center", {.5f, .5f}, {.5f, .5f}}, {"Right", {1, .5f}, {1, .5f}},
    {"BottomLeft", {0, 0}, {0, 0}},      {"Bottom", {.5f, 0}, {.5f, 0}},     {"BottomRight", {1, 0}, {1, 0}},
    {"Stretch", {0, 0}, {1, 1}},         {"TopStretch", {0, 1}, {1, 1}},     {"MiddleStretch", {0, .5f}, {1, .5f}},
    {"BottomStretch", {0, 0}, {1, 0}},   {"StretchLeft", {0, 0}, {0, 1}},    {"StretchCenter", {.5f, 0}, {.5f, 1}},
    {"StretchRight", {1, 0}, {1, 1}},
};

// Turns the library's parse error into a LayoutError that names the layout. The library's messages
// begin with an identifier in square brackets; the part after the first "] " is the readable one.
json ParseLayout(const std::string& path, const std::string& text) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        if (const auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        throw LayoutError(path + ": not valid JSON: " + what);
    }
}

// Parsed layout files by file, each kept with the time and size it had when read.
class ParsedLayouts {
public:
    static ParsedLayouts& Get() {
        static ParsedLayouts parsed;
        return parsed;
    }

    struct Stamp {
        fs::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    // Does not throw on file errors: a file that is missing or cannot be queried gives nullopt,
    // and the callers then do without the cache for it.
    static std::optional<Stamp> StampOf(const fs::path& file) {
        std::error_code ec;
        const auto time = fs::last_write_time(file, ec);
        if (ec) return std::nullopt;
        const auto size = fs::file_size(file, ec);
        if (ec) return std::nullopt;
        return Stamp{time, size};
    }

    // Null when the file was not kept or has changed since. The shared pointer lets a caller go on
    // building from a document that Keep replaces meanwhile.
    std::shared_ptr<const json> Find(const fs::path& file, const Stamp& stamp) {
        std::lock_guard lock(m_mutex);
        auto it = m_docs.find(file.string());
        if (it == m_docs.end() || !(it->second.stamp == stamp)) return nullptr;
        return it->second.doc;
    }
    // Overwrites the entry of the same file. The stamp must have been taken before the text was
    // read, or a write in between could leave old content under a new stamp.
    void Keep(const fs::path& file, const Stamp& stamp, std::shared_ptr<const json> doc) {
        std::lock_guard lock(m_mutex);
        m_docs[file.string()] = {stamp, std::move(doc)};
    }

    // Starts one background reader per root; a second call for the same root returns at once, as
    // insert finds it already there. The lock is held while the thread starts, so the reader's
    // first Find waits until this returns.
    void ReadAhead(const fs::path& root) {
        std::lock_guard lock(m_mutex);
        if (!m_readAhead.insert(root.string()).second) return;
        m_readers.emplace_back([this, folder = root / "UI"] {
            std::error_code ec;
            // With an error_code, a missing or unreadable folder ends the walk instead of
            // throwing; an exception leaving a thread's function would end the program. m_stop is
            // checked before each entry, so shutdown does not wait for the whole folder.
            for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end && !m_stop; it.increment(ec)) {
                if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
                const fs::path file = it->path();
                const std::optional<Stamp> stamp = StampOf(file);
                if (!stamp || Find(file, *stamp)) continue;
                std::ifstream in(file, std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                // The last argument turns parse exceptions off, so a faulty file gives a discarded
                // value.
                json doc = json::parse(text.str(), nullptr, false);
                // Faulty files are left for the load to report as it always does.
                if (!doc.is_discarded()) Keep(file, *stamp, std::make_shared<const json>(std::move(doc)));
            }
        });
    }

    // The flag goes up before the joins, so a reader stops after the file it is on. Without the
    // joins, a std::thread destroyed while joinable would call std::terminate, and the readers use
    // this object.
    ~ParsedLayouts() {
        m_stop = true;
        for (std::thread& t : m_readers) t.join();
    }

private:
    struct Entry {
        Stamp stamp;
        std::shared_ptr<const json> doc;
    };
    // Guards m_docs, m_readAhead and the adding of threads. It is not recursive, so code that
    // holds it must not call Find or Keep.
    std::mutex m_mutex;
    std::map<std::string, Entry> m_docs;
    std::set<std::string> m_readAhead;
    std::vector<std::thread> m_readers;
    std::atomic<bool> m_stop{false};
};

// Serves one Build: links, hooks and handlers pile up in its members and are not cleared, so each
// layout needs a new Builder.
class Builder {
public:
    explicit Builder(std::string path) : m_path(std::move(path)), m_layout(m_path, nullptr) {}

    // The top-level keys and the root's name are checked before an object exists, so those errors
    // leave nothing to destroy.
    GameObject* Build(const json& doc, Transform* parent) {
        if (!doc.is_object()) throw LayoutError(m_path + ": a layout is a JSON object");
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (it.key() != "root" && it.key() != "component" && it.key() != "comment") {
                throw LayoutError(m_path + ": unknown key '" + it.key() + "'");
            }
        }
        if (!doc.contains("root") || !doc["root"].is_object()) throw LayoutError(m_path + ": no \"root\" node");
        const json& root = doc["root"];
        const json* component = doc.contains("component") ? &doc["component"] : nullptr;

        const std::string rootName = NodeName(root, "root");
        GameObject* go = GameObject::CreateWith<RectTransform>(rootName);
        go->SetActive(false);  // no hook runs before the tree is finished
        m_rootObject = go;
        // Replaces the Layout without a root from the constructor. It must come before BuildNode,
        // which adds the nodes to it.
        m_layout = Layout(m_path, go);
        try {
            // The order is fixed: a link may point at a node built later, BindAll needs every hook
            // registered, and OnLayoutLoaded expects a tree that is linked and bound.
            BuildNode(root, go, rootName, "", component);
            for (auto& link : m_links) link();
            BindAll();
            // Backwards, so that children are told before their parents. BuildNode registers a
            // node's hooks before those of its children, so hooks entered as root, A, B run as B,
            // A, root.
            for (auto it = m_hooks.rbegin(); it != m_hooks.rend(); ++it) {
                RunHook(*it, [&](LayoutHooks& h) { h.OnLayoutLoaded(m_layout); });
            }
        } catch (...) {
            // Destroys the half-built tree whatever was thrown, then passes the exception on. The
            // caller's parent has not been touched yet.
            DestroyImmediate(go);
            throw;
        }
        // Attached only after everything has succeeded. Activation comes last, and a root with
        // "active" set to false stays off.
        if (parent) go->transform()->SetParent(parent, false);
        go->SetActive(m_rootActive);
        return go;
    }

private:
    // hooks and component are one object seen through two types. The Ref tells RunHook whether the
    // raw pointer may still be used.
    struct Hook {
        LayoutHooks* hooks;
        Ref<Component> component;
        std::string type;
        std::string nodePath;
    };
    struct PendingHandler {
        Ref<GameObject> node;
        std::string nodePath;
        std::string event;
        std::vector<std::string> calls;
        // Connects one resolved handler to the widget's event.
        std::function<void(const LayoutBinder::Handler&, const HandlerCall&)> connect;
    };

    // Puts the layout and the node before a message. The catch blocks in AddWidget and
    // AddRootComponent recognize a finished message by its beginning, m_path and ": ", so that
    // form must stay in step with them.
    [[noreturn]] void Fail(const std::string& nodePath, const std::string& message) const {
        throw LayoutError(m_path + ": node '" + nodePath + "': " + message);
    }

    // where describes the place for messages, as the node has no usable name yet. '/' is refused
    // because it separates the names in paths: a node called "A/B" could not be told from B inside
    // A.
    std::string NodeName(const json& node, const std::string& where) const {
        if (!node.is_object()) throw LayoutError(m_path + ": " + where + ": a node is a JSON object");
        auto it = node.find("name");
        if (it == node.end() || !it->is_string() || it->get<std::string>().empty()) {
            throw LayoutError(m_path + ": " + where + ": a node needs a \"name\"");
        }
        const std::string name = it->get<std::string>();
        if (name.find('/') != std::string::npos) throw LayoutError(m_path + ": node '" + name + "': a name cannot hold '/'");
        return name;
    }

    // Two paths run side by side: nodePath starts with the root's name and serves messages,
    // relPath starts below the root and serves Layout's lookups. For BtnClose in Panel under the
    // root Shop they are "Shop/Panel/BtnClose" and "Panel/BtnClose". An empty relPath marks the
    // root, and only the root is given a rootComponent.
    void BuildNode(const json& node, GameObject* go, const std::string& nodePath, const std::string& relPath,
                   const json* rootComponent) {
        m_layout.AddNode(relPath, go);
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& k = it.key();
            if (k != "name" && k != "rect" && k != "active" && k != "widgets" && k != "children" && k != "comment") {
                Fail(nodePath, "unknown key '" + k + "'");
            }
        }
        // The cast relies on each node being made with CreateWith<RectTransform>, as Build and the
        // child loop below do.
        auto* rt = static_cast<RectTransform*>(go->transform());
        if (node.contains("rect")) {
            if (!node["rect"].is_object()) Fail(nodePath, "\"rect\" must be an object");
            LayoutProperties rect(node["rect"]);
            try {
                ApplyRect(*rt, rect);
            } catch (const LayoutError& e) {
                Fail(nodePath, std::string("rect: ") + e.what());
            }
        }
        bool active = true;
        if (node.contains("active")) {
            if (!node["active"].is_boolean()) Fail(nodePath, "\"active\" must be true or false");
            active = node["active"].get<bool>();
        }
        if (relPath.empty()) {
            // Only noted here, since the root is held inactive until the end of Build.
            m_rootActive = active;
        } else if (!active) {
            go->SetActive(false);
        }
        if (node.contains("widgets")) {
            const json& widgets = node["widgets"];
            if (!widgets.is_array()) Fail(nodePath, "\"widgets\" must be a list");
            for (const json& w : widgets) AddWidget(w, go, nodePath);
        }
        // Comes after the root's own widgets and before its children. ReadLayoutProperties can
        // therefore find the former but not the latter, which have to wait for OnLayoutLoaded.
        if (rootComponent) AddRootComponent(*rootComponent, go, nodePath);
        if (node.contains("children")) {
            const json& children = node["children"];
            if (!children.is_array()) Fail(nodePath, "\"children\" must be a list");
            for (const json& child : children) {
                const std::string name = NodeName(child, "node '" + nodePath + "' child");
                GameObject* cgo = GameObject::CreateWith<RectTransform>(name, go->transform());
                BuildNode(child, cgo, nodePath + "/" + name, relPath.empty() ? name : relPath + "/" + name, nullptr);
            }
        }
    }

    // Later values build on earlier ones: "anchor" sets both anchors, then "anchorMin" and
    // "anchorMax" override one each. "Top" with an anchorMin of (0, 1) ends as (0, 1) to (0.5, 1).
    // Anchors, pivot, size and pos keep the rect's present value where the file gives none.
    static void ApplyRect(RectTransform& rt, LayoutProperties& p) {
        glm::vec2 amin = rt.anchorMin(), amax = rt.anchorMax();
        if (p.IsString("anchor")) {
            const std::string name = p.GetString("anchor");
            bool found = false;
            for (const AnchorPreset& a : kAnchors) {
                if (name == a.name) {
                    amin = a.min;
                    amax = a.max;
                    found = true;
                }
            }
            if (!found) throw LayoutError("unknown anchor preset '" + name + "'");
        } else if (p.Has("anchor")) {
            amin = amax = p.GetVec2("anchor", amin);
        }
        amin = p.GetVec2("anchorMin", amin);
        amax = p.GetVec2("anchorMax", amax);
        rt.SetAnchors(amin, amax);
        rt.SetPivot(p.GetVec2("pivot", rt.pivot()));
        rt.SetSizeDelta(p.GetVec2("size", rt.sizeDelta()));
        rt.SetAnchoredPosition(p.GetVec2("pos", rt.anchoredPosition()));
        // The offsets have no present value as fallback, so the setters are called only when the
        // file has the key; otherwise the zero default would be applied.
        if (p.Has("offsetMin")) rt.SetOffsetMin(p.GetVec2("offsetMin", {}));
        if (p.Has("offsetMax")) rt.SetOffsetMax(p.GetVec2("offsetMax", {}));
        if (p.Has("scale")) {
            glm::vec2 s;
            try {
                // One number scales both axes; if GetFloat refuses the value, it is read as a
                // pair. So 2 gives (2, 2, 1), and z is 1 either way.
                const float f = p.GetFloat("scale", 1);
                s = {f, f};
            } catch (const LayoutError&) {
                s = p.GetVec2("scale", {1, 1});
            }
            rt.SetLocalScale({s.x, s.y, 1});
        }
        if (p.Has("rotation")) rt.SetLocalEulerAngles({0, 0, p.GetFloat("rotation", 0)});
        CheckUnread(p, "");
    }

    // A path from the node ("Viewport/Content"), or from the layout's root when it starts with '/'.
    GameObject* Resolve(GameObject* from, const std::string& path, const std::string& nodePath, const std::string& what) const {
        // An empty path means the starting node itself and "/" the layout's root. "/Panel/List"
        // loses its '/' and is looked up as "Panel/List" from the root.
        Transform* base = from->transform();
        std::string p = path;
        if (!p.empty() && p[0] == '/') {
            base = m_rootObject->transform();
            p = p.substr(1);
        }
        Transform* t = p.empty() ? base : base->Find(p);
        if (!t) Fail(nodePath, what + ": no node '" + path + "'");
        return t->gameObject();
    }

    template <class T>
    T* ResolveAs(GameObject* from, const std::string& path, const std::string& nodePath, const std::string& what) const {
        GameObject* go = Resolve(from, path, nodePath, what);
        T* t = go->GetComponent<T>();
        if (!t) Fail(nodePath, what + ": node '" + path + "' has no " + Layout::TypeName(typeid(T)));
        return t;
    }

    // A reference to another node, resolved once every node exists.
    template <class T>
    void Link(LayoutProperties& p, const std::string& key, GameObject* go, const std::string& nodePath,
              const std::string& type, std::function<void(T*)> set) {
        if (!p.Has(key)) return;
        const std::string path = p.GetString(key);
        Ref<GameObject> node(go);
        // Runs later from Build, when p is gone, so the path and names are captured by value. The
        // path is read above already, which keeps CheckUnread from reporting the key. this stays
        // valid because Build runs the list itself.
        m_links.push_back([this, node, path, nodePath, type, key, set] {
            set(ResolveAs<T>(node.get(), path, nodePath, type + ": " + key));
        });
    }

    void Handlers(LayoutProperties& p, const std::string& key, GameObject* go, const std::string& nodePath,
                  const std::string& type, std::function<void(const LayoutBinder::Handler&, const HandlerCall&)> connect) {
        // Only the text is collected here; BindAll parses it once every component exists. type and
        // key form the event's name in messages, such as "Button.onClick".
        std::vector<std::string> calls = p.GetStrings(key);
        if (calls.empty()) return;
        m_handlers.push_back({go, nodePath, type + "." + key, std::move(calls), std::move(connect)});
    }

    void ApplySelectable(Selectable& s, LayoutProperties& p, GameObject* go, const std::string& nodePath, const std::string& type) {
        s.SetInteractable(p.GetBool("interactable", true));
        s.SetTransition(ParseEnum(p, "transition", Selectable::Transition::ColorTint,
                                  {std::pair{"None", Selectable::Transition::None},
                                   std::pair{"ColorTint", Selectable::Transition::ColorTint}}));
        if (p.Has("colors")) {
            // The block starts with the component's own colours, so the file can change one state
            // and keep the rest. The nested object tracks its own reads and therefore needs its
            // own CheckUnread.
            LayoutProperties c = p.GetObject("colors");
            Selectable::ColorBlock block = s.colors();
            block.normal = c.GetColor("normal", block.normal);
            block.highlighted = c.GetColor("highlighted", block.highlighted);
            block.pressed = c.GetColor("pressed", block.pressed);
            block.selected = c.GetColor("selected", block.selected);
            block.disabled = c.GetColor("disabled", block.disabled);
            block.colorMultiplier = c.GetFloat("multiplier", block.colorMultiplier);
            CheckUnread(c, "colors: ");
            s.SetColors(block);
        }
        Ref<Selectable> ref(&s);
        Link<Graphic>(p, "target", go, nodePath, type, [ref](Graphic* g) { if (ref) ref->SetTargetGraphic(g); });
    }

    // Errors thrown here need no node or type, as AddWidget adds both. Most constants given to
    // getters are applied even when the file is silent, while defaults like img->color() keep the
    // component's own value. A type that LayoutRegistry counts as built-in needs a branch here,
    // since an unmatched one adds no component.
    void ApplyBuiltIn(const std::string& type, LayoutProperties& p, GameObject* go, const std::string& nodePath) {
        if (type == "Image") {
            auto* img = go->AddComponent<Image>();
            img->SetColor(p.GetColor("color", img->color()));
            if (p.Has("sprite")) {
                const std::string name = p.GetString("sprite");
                if (!Sprite::Exists(name)) throw LayoutError("unknown sprite '" + name + "'");
                img->SetSprite(Sprite::Find(name));
            }
            img->SetType(ParseEnum(p, "imageType", Image::Type::Simple,
                                   {std::pair{"Simple", Image::Type::Simple}, std::pair{"Filled", Image::Type::Filled}}));
            // Must be set before the origin below, whose names are read according to
            // img->fillMethod().
            img->SetFillMethod(ParseEnum(p, "fillMethod", Image::FillMethod::Horizontal,
                                         {std::pair{"Horizontal", Image::FillMethod::Horizontal},
                                          std::pair{"Vertical", Image::FillMethod::Vertical},
                                          std::pair{"Radial360", Image::FillMethod::Radial360}}));
            img->SetFillAmount(p.GetFloat("fillAmount", 1));
            if (p.IsString("fillOrigin")) {
                // By name, for the fill method given: radial origins count bottom, right, top, left.
                const std::string o = p.GetString("fillOrigin");
                // -1 marks a name that does not fit the method, such as "Top" for Horizontal. The
                // same name can give different numbers: "Left" is 0 for Horizontal but 3 for
                // Radial360.
                int origin = -1;
                switch (img->fillMethod()) {
                    case Image::FillMethod::Horizontal:
                        origin = o == "Left" ? 0 : o == "Right" ? 1 : -1;
                        break;
                    case Image::FillMethod::Vertical:
                        origin = o == "Bottom" ? 0 : o == "Top" ? 1 : -1;
                        break;
                    case Image::FillMethod::Radial360:
                        origin = o == "Bottom" ? 0 : o == "Right" ? 1 : o == "Top" ? 2 : o == "Left" ? 3 : -1;
                        break;
                }
                if (origin < 0) throw LayoutError("'fillOrigin' '" + o + "' does not fit the fill method");
                img->SetFillOrigin(origin);
            } else {
                img->SetFillOrigin(p.GetInt("fillOrigin", 0));
            }
            img->SetFillClockwise(p.GetBool("fillClockwise", true));
            img->SetPreserveAspect(p.GetBool("preserveAspect", false));
            img->SetRaycastTarget(p.GetBool("raycastTarget", true));
            img->SetGreyscale(p.GetFloat("greyscale", 0));
            // Comes after the sprite is set and after BuildNode has applied the node's "rect".
            if (p.GetBool("nativeSize", false)) {
                if (!img->sprite()) throw LayoutError("'nativeSize' needs a sprite");
                img->SetNativeSize();
            }
        } else if (type == "Text") {
            auto* t = go->AddComponent<Text>();
            t->SetText(p.GetString("text"));
            t->SetFontSize(p.GetInt("fontSize", t->fontSize()));
            t->SetColor(p.GetColor("color", t->color()));
            t->SetAlignment(ParseEnum(p, "alignment", TextAlign::UpperLeft,
                                      {std::pair{"UpperLeft", TextAlign::UpperLeft}, std::pair{"UpperCenter", TextAlign::UpperCenter},
                                       std::pair{"UpperRight", TextAlign::UpperRight}, std::pair{"MiddleLeft", TextAlign::MiddleLeft},
                                       std::pair{"MiddleCenter", TextAlign::MiddleCenter},
                                       std::pair{"MiddleRight", TextAlign::MiddleRight}, std::pair{"LowerLeft", TextAlign::LowerLeft},
                                       std::pair{"LowerCenter", TextAlign::LowerCenter},
                                       std::pair{"LowerRight", TextAlign::LowerRight}}));
            t->SetBold(p.GetBool("bold", false));
            t->SetWrap(p.GetBool("wrap", true));
            if (p.Has("outline")) {
                // The key's presence turns the outline on: an empty object gives width 2 in opaque
                // black.
                LayoutProperties o = p.GetObject("outline");
                t->SetOutline(o.GetFloat("width", 2), o.GetColor("color", {0, 0, 0, 1}));
                CheckUnread(o, "outline: ");
            }
            t->SetRichText(p.GetBool("richText", false));
            t->SetRaycastTarget(p.GetBool("raycastTarget", true));
        } else if (type == "Button") {
            auto* b = go->AddComponent<Button>();
            ApplySelectable(*b, p, go, nodePath, type);
            Ref<Button> ref(b);
            Handlers(p, "onClick", go, nodePath, type, [ref](const LayoutBinder::Handler& h, const HandlerCall& call) {
                ref->onClick().AddBoundListener(NeedsNothing(h, call));
            });
        } else if (type == "Toggle") {
            auto* t = go->AddComponent<Toggle>();
            ApplySelectable(*t, p, go, nodePath, type);
            // Set without notifying, and before handlers are connected, so the starting state does
            // not call them.
            t->SetIsOnWithoutNotify(p.GetBool("isOn", false));
            Ref<Toggle> ref(t);
            Link<Graphic>(p, "graphic", go, nodePath, type, [ref](Graphic* g) { if (ref) ref->SetGraphic(g); });
            Link<ToggleGroup>(p, "group", go, nodePath, type, [ref](ToggleGroup* g) { if (ref) ref->SetGroup(g); });
            Handlers(p, "onValueChanged", go, nodePath, type, [ref](const LayoutBinder::Handler& h, const HandlerCall& call) {
                // A bool handler without a fixed argument gets the new state. Any other call drops
                // it: "OnTab(2)" passes 2 whether the toggle goes on or off.
                if (!call.hasArg && h.kind == Kind::Bool) {
                    ref->onValueChanged().AddBoundListener(h.onBool);
                } else {
                    ref->onValueChanged().AddBoundListener([fn = NeedsNothing(h, call)](bool) { fn(); });
                }
            });
        } else if (type == "ToggleGroup") {
            go->AddComponent<ToggleGroup>()->SetAllowSwitchOff(p.GetBool("allowSwitchOff", false));
        } else if (type == "InputField") {
            auto* f = go->AddComponent<InputField>();
            ApplySelectable(*f, p, go, nodePath, type);
            f->SetCharacterLimit(p.GetInt("characterLimit", 0));
            f->SetTextWithoutNotify(p.GetString("text"));
            Ref<InputField> ref(f);
            Link<Text>(p, "textComponent", go, nodePath, type, [ref](Text* t) { if (ref) ref->SetTextComponent(t); });
            Link<Graphic>(p, "placeholder", go, nodePath, type, [ref](Graphic* g) { if (ref) ref->SetPlaceholder(g); });
            // Makes the connector for either event from a pointer to the member that returns it,
            // so both follow one rule: a string handler without a fixed argument gets the text,
            // any other goes through NeedsNothing.
            auto stringEvent = [ref](UiEvent<const std::string&>& (InputField::*event)()) {
                return [ref, event](const LayoutBinder::Handler& h, const HandlerCall& call) {
                    if (!call.hasArg && h.kind == Kind::String) {
                        (ref.get()->*event)().AddBoundListener(h.onString);
                    } else {
                        (ref.get()->*event)().AddBoundListener([fn = NeedsNothing(h, call)](const std::string&) { fn(); });
                    }
                };
            };
            Handlers(p, "onValueChanged", go, nodePath, type, stringEvent(&InputField::onValueChanged));
            Handlers(p, "onEndEdit", go, nodePath, type, stringEvent(&InputField::onEndEdit));
        } else if (type == "ScrollRect") {
            auto* s = go->AddComponent<ScrollRect>();
            s->SetHorizontal(p.GetBool("horizontal", false));
            s->SetVertical(p.GetBool("vertical", true));
            s->SetMovementType(ParseEnum(p, "movementType", ScrollRect::MovementType::Elastic,
                                         {std::pair{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                          std::pair{"Elastic", ScrollRect::MovementType::Elastic},
                                          std::pair{"Clamped", ScrollRect::MovementType::Clamped}}));
            s->SetElasticity(p.GetFloat("elasticity", s->elasticity()));
            s->SetInertia(p.GetBool("inertia", true));
            s->SetDecelerationRate(p.GetFloat("decelerationRate", s->decelerationRate()));
            s->SetScrollSensitivity(p.GetFloat("scrollSensitivity", s->scrollSensitivity()));
            Ref<ScrollRect> ref(s);
            // Content and viewport can be children of this node, and children are built after
            // their parent's widgets, so the lookup has to wait for the links.
            Link<RectTransform>(p, "content", go, nodePath, type, [ref](RectTransform* r) { if (ref) ref->SetContent(r); });
            Link<RectTransform>(p, "viewport", go, nodePath, type, [ref](RectTransform* r) { if (ref) ref->SetViewport(r); });
        } else if (type == "Mask") {
            go->AddComponent<Mask>()->SetShowMaskGraphic(p.GetBool("showMaskGraphic", true));
        } else if (type == "RectMask2D") {
            // Reads no properties, so a key besides "type" is reported as unknown by AddWidget.
            go->AddComponent<RectMask2D>();
        } else if (type == "CanvasGroup") {
            auto* g = go->AddComponent<CanvasGroup>();
            g->SetAlpha(p.GetFloat("alpha", 1));
            g->SetInteractable(p.GetBool("interactable", true));
            g->SetBlocksRaycasts(p.GetBool("blocksRaycasts", true));
            g->SetIgnoreParentGroups(p.GetBool("ignoreParentGroups", false));
        } else if (type == "Canvas") {
            go->AddComponent<Canvas>()->SetSortingOrder(p.GetInt("sortingOrder", 0));
        } else if (type == "CanvasScaler") {
            auto* s = go->AddComponent<CanvasScaler>();
            s->SetUiScaleMode(ParseEnum(p, "uiScaleMode", CanvasScaler::ScaleMode::ScaleWithScreenSize,
                                        {std::pair{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                         std::pair{"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}}));
            s->SetReferenceResolution(p.GetVec2("referenceResolution", s->referenceResolution()));
            s->SetScreenMatchMode(ParseEnum(p, "screenMatchMode", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
                                            {std::pair{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                                             std::pair{"Expand", CanvasScaler::ScreenMatchMode::Expand},
                                             std::pair{"Shrink", CanvasScaler::ScreenMatchMode::Shrink}}));
            s->SetMatchWidthOrHeight(p.GetFloat("matchWidthOrHeight", 0));
            s->SetScaleFactor(p.GetFloat("scaleFactor", 1));
        } else if (type == "ListView") {
            ApplyListView(p, go, nodePath);
        }
    }

    void ApplyListView(LayoutProperties& p, GameObject* go, const std::string& nodePath);

    void AddWidget(const json& w, GameObject* go, const std::string& nodePath) {
        if (!w.is_object()) Fail(nodePath, "a widget is a JSON object");
        auto it = w.find("type");
        if (it == w.end() || !it->is_string()) Fail(nodePath, "a widget needs a \"type\"");
        const std::string type = it->get<std::string>();
        // p records which keys are read. "type" was taken from the raw JSON, so it has to be
        // marked by hand or CheckUnread would report it.
        LayoutProperties p(w);
        p.MarkRead("type");
        try {
            if (LayoutRegistry::IsBuiltIn(type)) {
                ApplyBuiltIn(type, p, go, nodePath);
            } else if (LayoutRegistry::Has(type)) {
                AddRegistered(type, p, go, nodePath);
            } else {
                Fail(nodePath, "unknown widget type '" + type + "'");
            }
            CheckUnread(p, type + ": ");
        } catch (const LayoutError& e) {
            const std::string what = e.what();
            // A message from Fail already names the layout and node and passes unchanged. Others
            // get them here, and the type too unless they begin with it: "unknown sprite 'x'"
            // becomes "UI/Shop: node 'Shop/Icon': Image: unknown sprite 'x'".
            if (what.starts_with(m_path + ": ")) throw;
            Fail(nodePath, what.starts_with(type + ": ") ? what : type + ": " + what);
        }
    }

    void AddRegistered(const std::string& type, LayoutProperties& p, GameObject* go, const std::string& nodePath) {
        const std::size_t before = go->components().size();
        Component* c = LayoutRegistry::Create(type, *go);
        if (!c) Fail(nodePath, "the factory of '" + type + "' made nothing");
        // Every hook-taking component the factory added (it may add helpers too).
        const auto& comps = go->components();
        for (std::size_t i = before; i < comps.size(); ++i) {
            if (auto* h = dynamic_cast<LayoutHooks*>(comps[i].get())) {
                // The order of entry is the order of BindHandlers and, reversed, that of
                // OnLayoutLoaded.
                m_hooks.push_back({h, comps[i].get(), type, nodePath});
                // Only the component the factory returned sees the properties, not its helpers. If
                // that component takes no hooks, nothing reads them, and the caller's CheckUnread
                // rejects a property given in the file.
                if (comps[i].get() == c) h->ReadLayoutProperties(p);
            }
        }
    }

    // Accepts a bare type name or an object with "type" and properties. The bare form leaves props
    // an empty object, so both go through the same steps.
    void AddRootComponent(const json& call, GameObject* go, const std::string& nodePath) {
        std::string type;
        json props = json::object();
        if (call.is_string()) {
            type = call.get<std::string>();
        } else if (call.is_object() && call.contains("type") && call["type"].is_string()) {
            type = call["type"].get<std::string>();
            props = call;
        } else {
            throw LayoutError(m_path + ": \"component\" must name a component type");
        }
        if (!LayoutRegistry::Has(type)) Fail(nodePath, "unknown component type '" + type + "'");
        LayoutProperties p(props);
        p.MarkRead("type");
        try {
            AddRegistered(type, p, go, nodePath);
            CheckUnread(p, type + ": ");
        } catch (const LayoutError& e) {
            const std::string what = e.what();
            if (what.starts_with(m_path + ": ")) throw;
            Fail(nodePath, what.starts_with(type + ": ") ? what : type + ": " + what);
        }
    }

    template <class F>
    void RunHook(const Hook& hook, F&& fn) {
        // An earlier hook may have destroyed this component, and then hook.hooks must not be
        // touched.
        if (!hook.component) return;
        try {
            fn(*hook.hooks);
        } catch (const LayoutError& e) {
            // LayoutError is itself a std::exception, so its handler has to stand before the
            // general one, which words the message as a failure.
            throw LayoutError(m_path + ": " + hook.type + " on '" + hook.nodePath + "': " + e.what());
        } catch (const std::exception& e) {
            throw LayoutError(m_path + ": " + hook.type + " on '" + hook.nodePath + "' failed: " + e.what());
        }
    }

    // Lets the hooks fill their binders first and resolves handler names afterwards, so it makes
    // no difference whether the offering component was built before or after the control.
    void BindAll() {
        // Keyed by the hook object, because the search below meets components, not Hook entries.
        // The map dies with this call, so connectors must copy the functions they keep.
        std::map<const LayoutHooks*, LayoutBinder> binders;
        for (const Hook& hook : m_hooks) RunHook(hook, [&](LayoutHooks& h) { h.BindHandlers(binders[&h]); });
        for (const PendingHandler& pending : m_handlers) {
            GameObject* node = pending.node.get();
            if (!node) continue;
            for (const std::string& text : pending.calls) {
                HandlerCall call;
                try {
                    call = ParseHandlerCall(text);
                } catch (const LayoutError& e) {
                    Fail(pending.nodePath, pending.event + ": " + e.what());
                }
                const LayoutBinder::Handler* found = nullptr;
                std::vector<std::string> offered;
                // The node's own components first, then its parents', up to the layout's root.
                for (Transform* t = node->transform(); t && !found; t = t->parent()) {
                    for (const auto& c : t->gameObject()->components()) {
                        auto* h = dynamic_cast<LayoutHooks*>(c.get());
                        if (!h) continue;
                        auto it = binders.find(h);
                        // A component whose hook this Builder did not run has no binder and offers
                        // nothing.
                        if (it == binders.end()) continue;
                        // The nearest match wins: a handler on a panel hides one of the same name
                        // on the root. The name alone decides; a handler of the wrong kind is an
                        // error in connect, not a reason to search further up.
                        if ((found = it->second.Find(call.name))) break;
                        for (const std::string& n : it->second.Names()) offered.push_back(n);
                    }
                    if (t->gameObject() == m_rootObject) break;
                }
                if (!found) {
                    std::string list;
                    for (const std::string& n : offered) list += (list.empty() ? "" : ", ") + n;
                    Fail(pending.nodePath, pending.event + ": no handler '" + call.name + "'" +
                                               (list.empty() ? " (no component above offers handlers)" : " (offered: " + list + ")"));
                }
                try {
                    pending.connect(*found, call);
                } catch (const LayoutError& e) {
                    Fail(pending.nodePath, pending.event + ": " + e.what());
                }
            }
        }
    }

    // Must stay declared before m_layout, whose initializer reads it.
    std::string m_path;
    Layout m_layout;
    GameObject* m_rootObject = nullptr;
    bool m_rootActive = true;
    std::vector<std::function<void()>> m_links;
    std::vector<Hook> m_hooks;
    std::vector<PendingHandler> m_handlers;
};

// The node's path is unused, as AddWidget adds it to errors. Spacing and both paddings are 0
// unless given.
void Builder::ApplyListView(LayoutProperties& p, GameObject* go, const std::string&) {
    auto* list = go->AddComponent<ListView>();
    list->SetDirection(ParseEnum(p, "direction", ListView::Direction::Vertical,
                                 {std::pair{"Vertical", ListView::Direction::Vertical},
                                  std::pair{"Horizontal", ListView::Direction::Horizontal}}));
    list->SetSpacing(p.GetFloat("spacing", 0));
    list->SetPadding(p.GetFloat("paddingStart", 0), p.GetFloat("paddingEnd", 0));
}

// `doc` gives the parsed layout, or null when there is no file.
GameObject* Load(const std::string& path, const std::function<std::shared_ptr<const json>()>& doc, Transform* parent,
                 std::string* error) {
    // Errors from parsing and building meet here, since doc is called inside the try: they are
    // logged, copied to *error if the caller gave one, and answered with null. On success *error
    // is left as it was.
    try {
        if (!path.starts_with("UI/")) throw LayoutError(path + ": not a layout path (layout paths begin with \"UI/\")");
        // Held until Build returns, because the Builder reads the document by reference and the
        // cache may replace its own copy meanwhile.
        const std::shared_ptr<const json> parsed = doc();
        if (!parsed) throw LayoutError(path + ": no layout file (resources/" + path + ".json)");
        Builder builder(path);
        return builder.Build(*parsed, parent);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        if (error) *error = e.what();
        return nullptr;
    }
}

}  // namespace

GameObject* LayoutLoader::Instantiate(const std::string& path, Transform* parent, std::string* error) {
    return Load(path, [&]() -> std::shared_ptr<const json> {
        // Null from here makes Load report a missing file, so a path that IsSafeRelativePath
        // refuses gets that message too.
        if (!path.starts_with("UI/") || !Resources::IsSafeRelativePath(path)) return nullptr;
        const std::optional<fs::path> file = Resources::Resolve(path + ".json");
        if (!file) return nullptr;
        ParsedLayouts& parsed = ParsedLayouts::Get();
        // Taken before LoadText: if the file is written in between, the document is kept under the
        // older stamp, and the next load sees a difference and parses again.
        const std::optional<ParsedLayouts::Stamp> stamp = ParsedLayouts::StampOf(*file);
        if (stamp) {
            if (auto doc = parsed.Find(*file, *stamp)) return doc;
        }
        const std::optional<std::string> text = Resources::LoadText(path + ".json");
        if (!text) return nullptr;
        auto doc = std::make_shared<const json>(ParseLayout(path, *text));
        // Kept as soon as it parses, even if Build then finds a fault in it. Later loads repeat
        // that error from the same document until the file changes.
        if (stamp) parsed.Keep(*file, *stamp, doc);
        return doc;
    }, parent, error);
}

// Builds from text in hand, without a file or the cache. path serves the messages and must still
// begin with "UI/".
GameObject* LayoutLoader::InstantiateFromText(const std::string& path, const std::string& text, Transform* parent,
                                              std::string* error) {
    return Load(path, [&]() -> std::shared_ptr<const json> { return std::make_shared<const json>(ParseLayout(path, text)); },
                parent, error);
}

// Returns without waiting for the files; a layout asked for before its turn is parsed by
// Instantiate as usual.
void LayoutLoader::ReadAhead() { ParsedLayouts::Get().ReadAhead(Resources::Root()); }

// Tells only that the file is there. One with faulty JSON exists too, and Instantiate still
// returns null for it.
bool LayoutLoader::Exists(const std::string& path) {
    return path.starts_with("UI/") && Resources::IsSafeRelativePath(path) && Resources::Exists(path + ".json");
}

}  // namespace engine
