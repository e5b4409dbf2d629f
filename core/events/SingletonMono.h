#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/runtime/GameObject.h"

namespace ostrivo {

// "ostrivo::GameManager" -> "GameManager": the name an object made by Instance() carries.
std::string PlainTypeName(const std::type_info& type);

// Base of the long-lived managers: one live T, found or made on first use, kept across scene loads.
template <class T>
class SingletonMono : public engine::Component {
public:
    // The live T. Without one, takes the first T among the live components (inactive ones
    // included) and destroys the objects of the others; with none, makes an object named after
    // the type and adds a T. Never null while an engine runs.
    static T* Instance();
    // The live T or null; never makes one (for code that must not revive a manager at shutdown).
    static T* TryInstance() { return m_instance.get(); }

    // Creation handler: a second copy destroys its own object; the survivor stays across scene
    // loads and runs InitSingleton. Derived handlers call this first and stop when
    // IsDuplicateInstance() is true.
    void Awake() override;

protected:
    virtual void InitSingleton() {}
    bool IsDuplicateInstance() const { return m_isDuplicate; }

private:
    // Leaves the survivor alone when a copy shares its object.
    static void DestroyCopy(T* copy, T* survivor);

    static inline engine::Ref<T> m_instance;
    bool m_isDuplicate = false;
};

template <class T>
T* SingletonMono<T>::Instance() {
    if (T* live = m_instance.get()) return live;
    std::vector<T*> found = engine::FindObjectsOfType<T>(true);
    // Copies that already gave way are on their way out.
    std::erase_if(found, [](T* t) { return static_cast<SingletonMono<T>*>(t)->m_isDuplicate; });
    if (!found.empty()) {
        T* first = found.front();
        m_instance = first;
        for (std::size_t i = 1; i < found.size(); ++i) DestroyCopy(found[i], first);
        return first;
    }
    engine::GameObject* go = engine::GameObject::Create(PlainTypeName(typeid(T)));
    T* made = go->AddComponent<T>();
    // Awake stores it; a creation handler that threw must still not leave us without one.
    if (!m_instance) m_instance = made;
    return made;
}

template <class T>
void SingletonMono<T>::Awake() {
    T* self = static_cast<T*>(this);
    if (T* live = m_instance.get(); live && live != self) {
        m_isDuplicate = true;
        DestroyCopy(self, live);
        return;
    }
    m_isDuplicate = false;
    m_instance = self;
    engine::DontDestroyOnLoad(gameObject());
    InitSingleton();
}

template <class T>
void SingletonMono<T>::DestroyCopy(T* copy, T* survivor) {
    if (copy->gameObject() == survivor->gameObject()) {
        engine::Destroy(copy);
    } else {
        engine::Destroy(copy->gameObject());
    }
}

}  // namespace ostrivo
