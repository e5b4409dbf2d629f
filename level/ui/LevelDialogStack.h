#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace ostrivo {

// How a dialog enters.
enum class DialogAppear { None = 0, MoveDownToUp = 1, MoveUpToDown = 2, ScaleSmallToBig = 3, ScaleFromButton = 4 };

// The level scene's dialogs until the game's shared popup manager takes them over: each layout is
// made once per scene and then only shown and hidden, so a dialog keeps its fields between
// showings. Newest-shown first; a dark background stays while any dialog shows.
class LevelDialogStack : public engine::Component {
public:
    static constexpr float TargetScreenWidth = 1080;
    static constexpr float TargetScreenHeight = 1920;

    void Awake() override;
    void OnDestroy() override;

    // The scene's stack, or null.
    static LevelDialogStack* Current();
    // The scene's stack, made on a canvas of its own when the scene has none.
    static LevelDialogStack* Ensure();

    // Shows the dialog of the layout, made on first request; null when the layout cannot load.
    engine::GameObject* CreatePopUp(const std::string& path, DialogAppear appear, float timeAnimationAppear,
                                    bool keepScale, bool hasBlackBG);
    template <class T>
    T* CreatePopUp(const std::string& path, DialogAppear appear, float timeAnimationAppear, bool keepScale,
                   bool hasBlackBG) {
        engine::GameObject* go = CreatePopUp(path, appear, timeAnimationAppear, keepScale, hasBlackBG);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void DisablePopUp(engine::GameObject* popUp);
    // Closes the newest shown dialog (without sound, as the back button would).
    void CloseNewestPopUp();
    bool IsAnyPopupActive() const;
    // The dialog of a layout made by this stack, shown or not.
    engine::GameObject* Find(const std::string& path) const;

private:
    void Build();
    void PopUpAppear(engine::GameObject* popUp, DialogAppear type, float timeAnimation);
    void PruneDestroyed();

    engine::Ref<engine::Transform> m_tranParent;
    engine::Ref<engine::GameObject> m_objBlackBG;
    std::vector<engine::Ref<engine::GameObject>> m_listPopUp;
    float m_targetScaleX = 1;

    static inline engine::Ref<LevelDialogStack> m_instance;
};

}  // namespace ostrivo
