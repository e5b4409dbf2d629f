#pragma once
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/PopUpAppearType.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class Canvas;
}

namespace ostrivo {

// The dialogs of one scene: each dialog layout is made once, then shown again on the next request
// (pooled by layout name, newest-shown first), with an entry animation, an optional dark
// background and a scale that fits the screen. The scene's manager is reached through Instance();
// it is never made on demand.
class UIPopUpManager : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr int m_targetScreenHeight = 1920;
    static constexpr int m_targetScreenWidth = 1080;
    static constexpr const char* LayoutPath = "UI/UI_PopUpManager";

    engine::Canvas* PopupCanvas = nullptr;
    engine::Transform* m_tranParent = nullptr;     // ordinary dialogs
    engine::Transform* m_tranBoardFull = nullptr;  // dialogs that cover the whole board
    engine::GameObject* m_objBlackBG = nullptr;
    std::string m_prefBoardNotify;  // layout path of the notification dialog
    std::vector<engine::Ref<engine::GameObject>> m_listPopUp;  // newest-shown first
    std::function<void()> OnPlayButtonSound;
    float m_targetScaleX = 1;
    glm::vec3 m_targetScale{1};

    void Awake() override;
    void OnDestroy() override;

    // The scene's manager, or null.
    static UIPopUpManager* Instance();
    // The scale dialogs get on a screen of that many pixels: (height div width) / (1920 / 1080),
    // at most 1; a screen wider than tall counts as quotient 1.
    static float TargetScaleFor(int screenWidth, int screenHeight);

    // Null, with an error logged, when the path names no dialog layout.
    engine::GameObject* CreatePopUp(const std::string& resourcesPath, PopUpAppearType appearType,
                                    float timeAnimationAppear, glm::vec3 newPos, bool keepScale, bool hasBlackBG,
                                    bool isBoardFull);
    template <class T>
    T* CreatePopUp(const std::string& resourcesPath, PopUpAppearType appearType, float timeAnimationAppear,
                   glm::vec3 newPos, bool keepScale, bool hasBlackBG, bool isBoardFull) {
        engine::GameObject* go =
            CreatePopUp(resourcesPath, appearType, timeAnimationAppear, newPos, keepScale, hasBlackBG, isBoardFull);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The dialog of that layout, shown on top: the pooled one (scale untouched) or a new one.
    engine::GameObject* CreatePopUp(const std::string& resourcesPath, bool keepScale, bool isBoardFull);

    void PopUpAppear(engine::GameObject* popUp, PopUpAppearType type, float timeAnimation, glm::vec3 pos);
    void DisablePopUp(engine::GameObject* obj);
    // Closes the newest dialog that is shown (as a back-key close, without sound).
    void CloseNewestPopUp();
    bool IsAnyPopupActive() const;
    void CreateNotificationPopUp(const std::string& title, const std::string& description,
                                 std::function<void()> onConfirmed);
    void DisableBlackImage();
    void PlayButtonSound();

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    // The layout name a path pools under: "UI/UI_PopUp_RateUs" -> "UI_PopUp_RateUs".
    static std::string LayoutName(const std::string& resourcesPath);

private:
    static inline engine::Ref<UIPopUpManager> m_instance;
};

}  // namespace ostrivo
