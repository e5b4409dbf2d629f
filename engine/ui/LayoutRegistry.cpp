/*
 * A process-wide table from component name to factory, shared by the calls here and guarded by one
 * mutex. Names are registered first, then Create looks one up and runs its factory; the fixed
 * built-in names are kept out of the table.
 */
#include "engine/ui/LayoutRegistry.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/runtime/Log.h"

namespace engine {
namespace {
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, LayoutRegistry::Factory> factories;
};
// Built on first use, so other files can register from their static initialisers in whatever order
// those run.
Registry& TheRegistry() {
    static Registry r;
    return r;
}
constexpr const char* kBuiltIn[] = {"Image",      "Text",        "Button",       "Toggle",      "ToggleGroup",
                                    "InputField", "ScrollRect",  "Mask",         "RectMask2D",  "CanvasGroup",
                                    "Canvas",     "CanvasScaler", "ListView"};
}  // namespace

bool LayoutRegistry::IsBuiltIn(const std::string& name) {
    return std::any_of(std::begin(kBuiltIn), std::end(kBuiltIn), [&](const char* b) { return name == b; });
}

void LayoutRegistry::RegisterComponent(const std::string& name, Factory factory) {
    if (IsBuiltIn(name)) {
        Log::Error("layout component '" + name + "' would hide the built-in widget of that name");
        return;
    }
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Registering a name again replaces its factory.
    r.factories[name] = std::move(factory);
}

void LayoutRegistry::Unregister(const std::string& name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.factories.erase(name);
}

bool LayoutRegistry::Has(const std::string& name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.factories.count(name) != 0;
}

Component* LayoutRegistry::Create(const std::string& name, GameObject& object) {
    // Copied out so that the factory runs with the mutex released: std::mutex is not recursive,
    // and a factory that came back to the registry would block on it.
    Factory factory;
    {
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(name);
        if (it == r.factories.end()) return nullptr;
        factory = it->second;
    }
    return factory(object);
}

}  // namespace engine
