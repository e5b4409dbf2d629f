#pragma once
#include <memory>

#include "core/dialogs/PopUpAppearType.h"
#include "engine/runtime/GameObject.h"

namespace ostrivo {

class UIPopUp;
class LevelPart;
struct LevelContext;

// How the level screen and its dialogs open one another through the scene's popup manager.
class LevelDialogs {
public:
    static constexpr float AppearSeconds = 0.4f;

    // 0.4 s, at the origin, scale kept, normal parent; the dialog's level parts are handed the
    // context before anything else reaches them. Null, with a warning, when the scene has no
    // popup manager or the layout cannot load.
    static engine::GameObject* Open(const std::shared_ptr<LevelContext>& context, const char* path, bool hasBlackBG,
                                    PopUpAppearType appear = PopUpAppearType::None);
    template <class T>
    static T* Open(const std::shared_ptr<LevelContext>& context, const char* path, bool hasBlackBG,
                   PopUpAppearType appear = PopUpAppearType::None) {
        engine::GameObject* go = Open(context, path, hasBlackBG, appear);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The dialog's close button, when its layout has one, also gives the short haptic tick.
    static void AddCloseButtonTick(UIPopUp& popUp, const LevelPart& part);
};

}  // namespace ostrivo
