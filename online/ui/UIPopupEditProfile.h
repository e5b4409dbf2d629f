#pragma once
#include <any>
#include <memory>
#include <string>

#include "core/dialogs/UIPopUp.h"
#include "core/events/BusListeners.h"
#include "engine/runtime/Object.h"
#include "engine/ui/ListView.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine

namespace ostrivo {

struct AvatarData;
class OnlineUiServices;

// The profile editor (layout "UI/UI_PopUp_ProfileEdit"): the avatar grid, three to a row, and the
// display name. Saving keeps both in the profile and the preferences at once, sends them to the
// game server when signed in, and posts "onupdateuserinfo" for the screens that show them.
class UIPopupEditProfile : public UIPopUp, public engine::ListViewDelegate {
public:
    static constexpr int PicturesPerRow = 3;
    static constexpr int StoredNameLength = 12;

    engine::Ref<engine::Image> m_currentAvatar;
    engine::Ref<engine::InputField> m_displayNameInputField;
    int m_maxLength = 12;
    std::shared_ptr<const AvatarData> m_avatars;
    int m_currentSelectAvatarId = -1;
    engine::Ref<engine::ListView> m_scroller;
    float m_size = 300;
    std::string m_cellViewPrefab;

    UIPopupEditProfile();
    ~UIPopupEditProfile() override;

    // Handed in by whoever opens the dialog; a showing before that waits for it.
    void SetServices(std::shared_ptr<OnlineUiServices> services);

    void Awake() override;
    void Start() override;
    void UpdateView() override;

    void OnInputFieldValueChanged(const std::string& text);
    void OnSelectNewAvatar(const std::any& payload);
    void Save();

    // Only ASCII letters and digits, at most maxLength of them.
    static std::string FilterName(const std::string& text, int maxLength);

    std::string DisplayName() const;
    int ShownAvatar() const { return m_shownAvatar; }

    int GetCellCount(engine::ListView& list) override;
    float GetCellSize(engine::ListView& list, int index) override;
    engine::GameObject* GetCellView(engine::ListView& list, int index) override;

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void ShowAvatar(int id);

    std::shared_ptr<OnlineUiServices> m_services;
    bool m_showPending = false;
    int m_shownAvatar = -1;
    BusListeners m_listeners{this};
};

}  // namespace ostrivo
