#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "core/events/BusListeners.h"
#include "home/HomeRules.h"
#include "home/HomeState.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace ostrivo {

struct HomeContext;

// The home scene's controller (layout "UI/UI_MenuHome"): the coin and star balances, the avatar,
// the play button with the next level's number and kind, the home buttons and their dialogs, the
// input state HomeState with its three blockers, the cloud curtain and the level start.
class MenuHomeManager : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* LayoutPath = "UI/UI_MenuHome";
    static constexpr const char* HomeMusic = "event:/Musics/bg_home";
    static constexpr float LevelStartDelay = 0.6f;

    HomeState CurrentHomeState = HomeState::None;
    int m_currentLevel = 0;
    bool m_canShowUpgradePopup = false;

    MenuHomeManager();
    ~MenuHomeManager() override;

    // Handed in by the scene builder before the object is first enabled.
    void SetContext(std::shared_ptr<HomeContext> context);
    // The blocker over the dialog layer, which sits on the dialogs' canvas.
    void SetPanelHoverPopup(engine::GameObject* panel);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void SetupHomePanel();
    void ShowLevelByLevelType();
    void RefreshButtonHome(const std::any& sender = {});
    void OnCoinUpdate(const std::any& sender = {});
    void OnStarUpdate(const std::any& sender = {});
    void OnUpdateProfileImage(const std::any& sender = {});
    void SetMenuHomeState(const std::any& sender);
    void CreatePopupTakeRewardArea(const std::any& sender = {});
    void CheckShowPopupUpgrade(const std::any& sender = {});

    // Button handlers.
    void OnButtonPlayGame();
    void OnButtonUpgrade();
    void OnButtonSetting();
    void OnButtonAchievement();
    void OnButtonGetStar();
    void OnButtonLeaderboard();
    void OnButtonTheme();
    void OnOpenPopupProfile();
    // The layout's tap catcher over the tutorial's speech bubble.
    void OnButtonCloseTutorial();

    // What the screen shows, for tests and the headless summary.
    std::string CoinText() const;
    std::string StarText() const;
    std::string PlayText(int index) const;
    std::string SpecialCaption() const;
    int ShownLevelTypeObject() const;  // -1: none shown
    int BackgroundSprite() const { return m_backgroundSprite; }
    HomeRules::ButtonVisibility ShownButtons() const;
    HomeRules::Blockers ShownBlockers() const;
    bool IsCurtainDown() const;
    int AvatarShown() const { return m_avatarShown; }
    engine::Transform* UpgradeButton() const;
    engine::Transform* FirstPlayLabel() const;
    engine::Transform* CoinLabel() const;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    bool IsDecorComplete() const;
    void OpenUpgradeDecorate(bool withTutorial);

    std::shared_ptr<HomeContext> m_context;
    BusListeners m_listeners{this};

    engine::Ref<engine::Text> m_txtPlayerCoin;
    engine::Ref<engine::Text> m_txtPlayerCoinShop;
    engine::Ref<engine::Text> m_txtPlayerStar;
    engine::Ref<engine::Text> m_txtPlayerStarShop;
    std::array<engine::Ref<engine::Text>, 3> m_txtlevelPlay;
    engine::Ref<engine::Text> m_textLevelSpecial;
    std::array<engine::Ref<engine::GameObject>, 3> ButtonLevelType;
    engine::Ref<engine::Image> m_imgBgButton;
    std::array<std::string, 2> m_spriteButtons{"home_play_normal", "home_play_hard"};
    engine::Ref<engine::GameObject> m_buttonAchievement;
    engine::Ref<engine::GameObject> m_buttonTheme;
    engine::Ref<engine::GameObject> m_buttonRanking;
    engine::Ref<engine::GameObject> m_buttonUpgrade;
    engine::Ref<engine::GameObject> m_panelHoverButton;
    engine::Ref<engine::GameObject> m_panelHoverTabBot;
    engine::Ref<engine::GameObject> m_panelHoverPopup;
    engine::Ref<engine::Animator> m_animClound;
    engine::Ref<engine::CanvasGroup> m_cloudGroup;
    engine::Ref<engine::Image> m_imgAvatar;
    std::vector<std::string> m_avatars;
    int m_backgroundSprite = 0;
    int m_avatarShown = -1;
    bool m_levelStarting = false;
};

}  // namespace ostrivo
