#pragma once
#include <string>

namespace engine {

class GameObject;
class Transform;

// Builds UI trees from layout files: resources/<layout path>.json, the layout paths beginning
// "UI/" (resources/UI/README.md describes the format). The file is checked as it is built; a
// fault fails the whole load with a message naming the layout and the node ("UI/UI_Popup_Pause:
// node 'Root/Panel/BtnClose': unknown widget type 'Buton'"), and nothing of it is left behind.
// The root is enabled last, so the components' Awake and OnEnable see a finished tree.
class LayoutLoader {
public:
    // Null (with the error logged, and given in `error` when asked) when the layout cannot load.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr, std::string* error = nullptr);
    // The same from a layout's text; `path` names it in messages.
    static GameObject* InstantiateFromText(const std::string& path, const std::string& text, Transform* parent = nullptr,
                                           std::string* error = nullptr);
    // A layout path ("UI/...") whose file exists.
    static bool Exists(const std::string& path);
    // Reads and parses every layout file on a thread of its own (once per resource folder), so
    // that a layout opened later is not parsed inside a frame. Parsed files are kept while they
    // stay as they were.
    static void ReadAhead();
};

}  // namespace engine
