#pragma once
#include <array>
#include <memory>
#include <string>

#include "core/dialogs/UIPopUp.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace ostrivo {

struct HomeContext;

// Not enough stars: sends the player to play a level. Reached from a build, its closing reopens
// the build dialog; its play button leaves for the level instead.
class UIPopUpGetStar : public UIPopUp {
public:
    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void Start() override;
    void Setup(bool hasDecoration);
    void SetTutorial();
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;
    void OnButtonPlay();
    void OnButtonBack();

    bool HasDecoration() const { return m_hasDecoration; }
    bool IsHandShown() const;
    int IconShown() const { return m_iconShown; }

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    std::shared_ptr<HomeContext> m_context;
    engine::Ref<engine::GameObject> m_handTutorial;
    engine::Ref<engine::Image> m_imgIcon;
    std::array<std::string, 2> m_spriteIcons{"decor_getstar_dino", "decor_getstar_boat"};  // 0 dinosaur, 1 boat
    bool m_hasDecoration = false;
    bool m_leaving = false;
    int m_iconShown = -1;
};

}  // namespace ostrivo
