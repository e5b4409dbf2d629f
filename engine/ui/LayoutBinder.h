#pragma once
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/Object.h"

namespace engine {

// The handlers a component offers to the buttons, toggles and fields of its layout, by name. A
// layout names them ("onClick": "OnButtonClose", or "OnButtonStar(4)" with a fixed argument);
// the loader looks them up on the node's own components, then on those of its parents.
class LayoutBinder {
public:
    struct Handler {
        enum class Kind { Void, Int, Float, Bool, String };
        Kind kind = Kind::Void;
        std::function<void()> onVoid;
        std::function<void(int)> onInt;
        std::function<void(float)> onFloat;
        std::function<void(bool)> onBool;
        std::function<void(const std::string&)> onString;
    };

    // A member function of the component; the call is skipped once the component is gone.
    template <class C>
    void Bind(const std::string& name, C* owner, void (C::*fn)()) {
        Action(name, [ref = Keep(owner), fn] { if (C* c = ref.get()) (c->*fn)(); });
    }
    template <class C>
    void Bind(const std::string& name, C* owner, void (C::*fn)(int)) {
        IntAction(name, [ref = Keep(owner), fn](int v) { if (C* c = ref.get()) (c->*fn)(v); });
    }
    template <class C>
    void Bind(const std::string& name, C* owner, void (C::*fn)(float)) {
        FloatAction(name, [ref = Keep(owner), fn](float v) { if (C* c = ref.get()) (c->*fn)(v); });
    }
    template <class C>
    void Bind(const std::string& name, C* owner, void (C::*fn)(bool)) {
        BoolAction(name, [ref = Keep(owner), fn](bool v) { if (C* c = ref.get()) (c->*fn)(v); });
    }
    template <class C>
    void Bind(const std::string& name, C* owner, void (C::*fn)(const std::string&)) {
        StringAction(name, [ref = Keep(owner), fn](const std::string& v) { if (C* c = ref.get()) (c->*fn)(v); });
    }
    template <class C>
    void Bind(const std::string& name, C* owner, void (C::*fn)(std::string)) {
        StringAction(name, [ref = Keep(owner), fn](const std::string& v) { if (C* c = ref.get()) (c->*fn)(v); });
    }

    void Action(const std::string& name, std::function<void()> fn);
    void IntAction(const std::string& name, std::function<void(int)> fn);
    void FloatAction(const std::string& name, std::function<void(float)> fn);
    void BoolAction(const std::string& name, std::function<void(bool)> fn);
    void StringAction(const std::string& name, std::function<void(const std::string&)> fn);

    const Handler* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    template <class C>
    static Ref<C> Keep(C* owner) {
        static_assert(std::is_base_of_v<Object, C>, "handlers belong to components");
        return Ref<C>(owner);
    }

    std::map<std::string, Handler> m_handlers;
};

}  // namespace engine
