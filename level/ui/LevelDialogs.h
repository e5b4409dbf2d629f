#pragma once
#include "engine/runtime/GameObject.h"

namespace ostrivo {

class UIPopUp;

// How the level screen and its dialogs open one another through the scene's popup manager.
class LevelDialogs {
public:
    static constexpr float AppearSeconds = 0.4f;

    // No entry animation, 0.4 s, at the origin, scale kept, normal parent. Null, with a warning,
    // when the scene has no popup manager or the layout cannot load.
    static engine::GameObject* Open(const char* path, bool hasBlackBG);
    template <class T>
    static T* Open(const char* path, bool hasBlackBG) {
        engine::GameObject* go = Open(path, hasBlackBG);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The dialog's close button, when its layout has one, also gives the short haptic tick.
    static void AddCloseButtonTick(UIPopUp& popUp);
};

}  // namespace ostrivo
