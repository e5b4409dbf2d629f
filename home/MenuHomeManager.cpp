/*
 * Runs the home screen between the loaded layout, the shared HomeContext and the event bus.
 * OnLayoutLoaded collects the widgets, OnEnable subscribes to events, and Start fills the screen
 * once; after that, events and button taps drive the changes. Balances and the avatar are read
 * from the services on every refresh, while the level is read once in SetupHomePanel and reused.
 * The context has to be set before Start, because the setup and the button handlers do nothing
 * without it. Pressing play closes the curtain and loads the level scene after a delay.
 */
#include "home/MenuHomeManager.h"

#include <algorithm>

#include "core/config/OstrivoConfig.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "core/events/EventInGameConfig.h"
#include "core/events/KSEventID.h"
#include "core/visuals/CloudCurtain.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/TutorialHome.h"
#include "home/UIPopupTakeRewardArea.h"
#include "home/UIShowAndMoveRewards.h"
#include "online/ui/AvatarData.h"
#include "online/ui/UIPopupEditProfile.h"
#include "online/ui/UIPopupLeaderboard.h"
#include "home/decorate/ButtonUpgradeExecute.h"
#include "home/decorate/DecorateContext.h"
#include "home/decorate/DecorateDialogs.h"
#include "home/missions/UIPopUpAchievement.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;

// Kept below LevelStartDelay: a close of 0.5 s inside a delay of 0.6 s leaves about 0.1 s of full
// cover before the level scene is loaded.
constexpr float kCloudSeconds = 0.5f;

// The curtain starts closed (the loading scene hands over a covered screen); "Down" opens it and
// "Up" closes it again before the level starts.
engine::AnimatorController CloudController() {
    using engine::AnimatorConditionMode;
    engine::AnimatorController c;
    c.parameters = {{OstrivoConfig::Down, engine::AnimatorParameterType::Trigger, 0},
                    {OstrivoConfig::Up, engine::AnimatorParameterType::Trigger, 0}};
    c.states = {{"Closed", 1, true}, {"Opening", kCloudSeconds, false}, {"Open", 1, true}, {"Closing", kCloudSeconds, false}};
    c.defaultState = "Closed";
    // The triggered transitions carry no exit time, while the two without conditions advance at
    // 1.0, when the clip has run through. Opening also leads straight to Closing, so a press on
    // play while the curtain still opens is obeyed at once instead of waiting for Open.
    c.transitions = {
        {"Closed", "Opening", {{OstrivoConfig::Down, AnimatorConditionMode::If, 0}}, std::nullopt},
        {"Opening", "Open", {}, 1.0f},
        {"Open", "Closing", {{OstrivoConfig::Up, AnimatorConditionMode::If, 0}}, std::nullopt},
        {"Opening", "Closing", {{OstrivoConfig::Up, AnimatorConditionMode::If, 0}}, std::nullopt},
        {"Closing", "Closed", {}, 1.0f},
    };
    return c;
}

// The null test lets a layout leave out an optional object without each caller checking for it.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// Constructor and destructor are defaulted here, where HomeContext and the engine types that the
// header only forward-declares are complete.
MenuHomeManager::MenuHomeManager() = default;
MenuHomeManager::~MenuHomeManager() = default;

void MenuHomeManager::SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

void MenuHomeManager::SetPanelHoverPopup(engine::GameObject* panel) {
    m_panelHoverPopup = panel;
    // The panel comes from another canvas and may arrive after a state was set, so the current
    // state is applied again to bring the new blocker in line with the other two. It is passed as
    // an int, the same form the event carries.
    SetMenuHomeState(static_cast<int>(CurrentHomeState));
}

void MenuHomeManager::BindHandlers(engine::LayoutBinder& binder) {
    // The strings are the handler names the layout refers to. The compiler does not check them, so
    // renaming one here needs the same change in the layout.
    binder.Bind("OnButtonPlayGame", this, &MenuHomeManager::OnButtonPlayGame);
    binder.Bind("OnButtonUpgrade", this, &MenuHomeManager::OnButtonUpgrade);
    binder.Bind("OnButtonSetting", this, &MenuHomeManager::OnButtonSetting);
    binder.Bind("OnButtonAchievement", this, &MenuHomeManager::OnButtonAchievement);
    binder.Bind("OnButtonGetStar", this, &MenuHomeManager::OnButtonGetStar);
    binder.Bind("OnButtonLeaderboard", this, &MenuHomeManager::OnButtonLeaderboard);
    binder.Bind("OnButtonTheme", this, &MenuHomeManager::OnButtonTheme);
    binder.Bind("OnOpenPopupProfile", this, &MenuHomeManager::OnOpenPopupProfile);
    binder.Bind("OnButtonCloseTutorial", this, &MenuHomeManager::OnButtonCloseTutorial);
}

void MenuHomeManager::OnLayoutLoaded(engine::Layout& layout) {
    m_txtPlayerCoin = layout.Find<engine::Text>("TxtCoin");
    m_txtPlayerStar = layout.Find<engine::Text>("TxtStar");
    m_txtPlayerCoinShop = layout.Find<engine::Text>("TxtCoinShop");
    m_txtPlayerStarShop = layout.Find<engine::Text>("TxtStarShop");
    // Plain, special, hard: ButtonLevelType below uses the same order, and the play look's
    // levelTypeObject indexes that array, so the two lists have to stay aligned.
    m_txtlevelPlay = {layout.Find<engine::Text>("TxtLevelPlayPlain"),
                      layout.Find<engine::Text>("TxtLevelPlaySpecial"),
                      layout.Find<engine::Text>("TxtLevelPlayHard")};
    m_textLevelSpecial = layout.Find<engine::Text>("TxtLevelSpecial");
    ButtonLevelType = {layout.FindObject("LookPlain"), layout.FindObject("LookSpecial"),
                       layout.FindObject("LookHard")};
    m_imgBgButton = layout.Find<engine::Image>("BtnPlay");
    m_buttonAchievement = layout.FindObject("BtnAchievement");
    m_buttonTheme = layout.FindObject("BtnTheme");
    m_buttonRanking = layout.FindObject("BtnRanking");
    m_buttonUpgrade = layout.FindObject("BtnUpgrade");
    m_panelHoverButton = layout.FindObject("PanelHoverButton");
    m_panelHoverTabBot = layout.FindObject("PanelHoverTabBot");
    m_imgAvatar = layout.Find<engine::Image>("ImgAvatar");
    // A list of sprite names; the player's avatar id is an index into it, so reordering the list
    // changes which picture a stored id shows.
    m_avatars = AvatarData::Load().Avatars;

    // The layout must contain "Clouds": unlike the lookups above, whose results are tested before
    // use, this one is dereferenced at once.
    engine::GameObject* clouds = layout.FindObject("Clouds");
    m_cloudGroup = clouds->GetComponent<engine::CanvasGroup>();
    if (!m_cloudGroup) m_cloudGroup = clouds->AddComponent<engine::CanvasGroup>();
    m_animClound = clouds->AddComponent<engine::Animator>(CloudController());
}

void MenuHomeManager::OnEnable() {
    // Each enable allows the upgrade dialogs again; the OnDeactiveUpgrade event takes that away
    // until the next enable.
    m_canShowUpgradePopup = true;
    m_listeners.Add(KSEventID::CoinChanged, EventDispatcher::Callback(this, &MenuHomeManager::OnCoinUpdate));
    m_listeners.Add(C::OnStarUpdate, EventDispatcher::Callback(this, &MenuHomeManager::OnStarUpdate));
    m_listeners.Add(C::OnChangeStateMenuHome, EventDispatcher::Callback(this, &MenuHomeManager::SetMenuHomeState));
    m_listeners.Add(C::OnPopupTakeRewardArea, EventDispatcher::Callback(this, &MenuHomeManager::CreatePopupTakeRewardArea));
    m_listeners.Add(C::OnUpdateUserInfo, EventDispatcher::Callback(this, &MenuHomeManager::OnUpdateProfileImage));
    m_listeners.Add(C::OnDeactiveUpgrade, EventDispatcher::Callback(this, &MenuHomeManager::CheckShowPopupUpgrade));
    m_listeners.Add(C::OnCheckEnableAllButton, EventDispatcher::Callback(this, &MenuHomeManager::RefreshButtonHome));
}

void MenuHomeManager::OnDisable() {
    // Pairs with the Add calls in OnEnable. Without it a disabled screen would go on reacting to
    // events, and enabling it again would register each callback a second time.
    m_listeners.Clear();
    if (m_context) m_context->Services.StopHomeMusic();
    // Whatever flow blocked the screen ends with it.
    CurrentHomeState = HomeState::None;
}

void MenuHomeManager::Start() {
    SetupHomePanel();
    // These three are also event callbacks. They are called directly here because no change event
    // needs to have fired by now, and the labels would otherwise keep the layout's own text.
    OnCoinUpdate();
    OnStarUpdate();
    OnUpdateProfileImage();
    if (m_context) m_context->Services.HideBanner();
}

void MenuHomeManager::Update() {
    // The curtain covers while closing and closed, and clears while opening.
    if (m_animClound && m_cloudGroup) FollowCloudCurtain(*m_animClound, *m_cloudGroup);
}

void MenuHomeManager::SetupHomePanel() {
    if (!m_context) return;
    HomeServices& services = m_context->Services;
    // Has to come before ShowLevelByLevelType and RefreshButtonHome, which both work from this
    // member and do not ask the services again.
    m_currentLevel = services.Level();
    // Fires the trigger that moves the curtain from Closed to Opening; until then it covers the
    // screen.
    if (m_animClound) m_animClound->SetTrigger(OstrivoConfig::Down);
    services.StartHomeMusic();
    ShowLevelByLevelType();
    if (m_context->Decorate) {
        // The upgrade button and the reward display are optional, so each is fetched from its Ref
        // and skipped when absent.
        if (ButtonUpgradeExecute* upgrade = m_context->Decorate->UpgradeButton.get()) upgrade->Setup();
    }
    if (UIShowAndMoveRewards* rewards = m_context->Rewards.get()) rewards->CheckShowReward();
    RefreshButtonHome();
}

void MenuHomeManager::ShowLevelByLevelType() {
    if (!m_context) return;
    const HomeRules::PlayButtonLook look = HomeRules::LookFor(m_currentLevel, m_context->Services.LevelHomeData());
    // All three labels get the text although at most one look is shown, so switching the look
    // never reveals an old number.
    for (auto& label : m_txtlevelPlay) {
        if (label) label->SetText(look.playText);
    }
    m_backgroundSprite = look.backgroundSprite;
    if (m_imgBgButton) {
        // backgroundSprite must be 0 or 1, the two entries of m_spriteButtons. If no sprite has
        // that name, the button keeps the picture it already has.
        if (auto sprite = engine::Sprite::Find(m_spriteButtons[static_cast<std::size_t>(look.backgroundSprite)])) {
            m_imgBgButton->SetSprite(std::move(sprite));
        }
    }
    // At most one look stays active: a levelTypeObject of 2 shows only "LookHard", and a value
    // outside 0 to 2 hides all three, which ShownLevelTypeObject reports as -1.
    for (std::size_t i = 0; i < ButtonLevelType.size(); ++i) {
        SetActive(ButtonLevelType[i], static_cast<int>(i) == look.levelTypeObject);
    }
    if (m_textLevelSpecial) m_textLevelSpecial->SetText(look.caption);
}

// Runs at setup and again on OnCheckEnableAllButton. The remote values are fetched anew each time,
// so a change in them shows at the next event, but the level is the one read at setup.
void MenuHomeManager::RefreshButtonHome(const std::any&) {
    if (!m_context) return;
    const HomeServices::RemoteValues remote = m_context->Services.Remote();
    const HomeRules::ButtonVisibility v =
        HomeRules::ButtonsFor(m_currentLevel, remote.DailyRewardLevelShow, remote.HasFeatureLeaderboard);
    SetActive(m_buttonAchievement, v.achievement);
    SetActive(m_buttonTheme, v.theme);
    SetActive(m_buttonRanking, v.ranking);
}

// The sender is ignored and the balance read from the services, so the event needs no amount and a
// repeated event does no harm. The main and the shop label share one text and cannot drift apart.
void MenuHomeManager::OnCoinUpdate(const std::any&) {
    if (!m_context) return;
    const std::string text = std::to_string(m_context->Services.Coin());
    if (m_txtPlayerCoin) m_txtPlayerCoin->SetText(text);
    if (m_txtPlayerCoinShop) m_txtPlayerCoinShop->SetText(text);
}

void MenuHomeManager::OnStarUpdate(const std::any&) {
    if (!m_context) return;
    const std::string text = std::to_string(m_context->Services.Star());
    if (m_txtPlayerStar) m_txtPlayerStar->SetText(text);
    if (m_txtPlayerStarShop) m_txtPlayerStarShop->SetText(text);
}

void MenuHomeManager::OnUpdateProfileImage(const std::any&) {
    if (!m_context || m_avatars.empty()) return;
    // A new record holds no avatar yet (-1), nor does an id with no picture: the first stands for it.
    int id = m_context->Services.AvatarID();
    if (id < 0 || id >= static_cast<int>(m_avatars.size())) id = 0;
    // Records the index chosen, even if its sprite cannot be found and the image keeps its old
    // picture. With six avatars an id of 5 stays 5, while 6 becomes 0.
    m_avatarShown = id;
    if (m_imgAvatar) {
        if (auto sprite = engine::Sprite::Find(m_avatars[static_cast<std::size_t>(id)])) m_imgAvatar->SetSprite(std::move(sprite));
    }
}

// The single place that applies a state to the blockers. It takes a boxed int or a boxed
// HomeState; an empty box or any other type leaves both the state and the panels as they were.
void MenuHomeManager::SetMenuHomeState(const std::any& sender) {
    if (!sender.has_value()) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, which lets
    // the next branch try HomeState. The int is cast without a range check, so senders must pass
    // one of the enum's values.
    if (const int* value = std::any_cast<int>(&sender)) {
        CurrentHomeState = static_cast<HomeState>(*value);
    } else if (const HomeState* state = std::any_cast<HomeState>(&sender)) {
        CurrentHomeState = *state;
    } else {
        return;
    }
    const HomeRules::Blockers b = HomeRules::BlockersFor(CurrentHomeState);
    // All three panels switch on and off together; which of them really blocks is decided by the
    // Image flags set below.
    for (const auto* panel : {&m_panelHoverButton, &m_panelHoverTabBot, &m_panelHoverPopup}) {
        SetActive(*panel, b.active);
    }
    // The button and tab panels share one flag and the dialog panel has its own, so the dialogs
    // can be blocked while the home buttons stay usable.
    for (const auto* panel : {&m_panelHoverButton, &m_panelHoverTabBot}) {
        if (*panel) {
            if (auto* image = (*panel)->GetComponent<engine::Image>()) image->SetEnabled(b.buttonsBlock);
        }
    }
    if (m_panelHoverPopup) {
        if (auto* image = m_panelHoverPopup->GetComponent<engine::Image>()) image->SetEnabled(b.dialogsBlock);
    }
}

void MenuHomeManager::CreatePopupTakeRewardArea(const std::any&) {
    if (!m_context) return;
    // "is_reward_decorate_getted" is stored by the chest once it has credited the rewards, so a
    // quit while it is open keeps the area's reward.
    engine::GameObject* popup = m_context->Services.OpenDialog(OstrivoConfig::UI_POPUP_TEKE_REWARD_AREA, false);
    auto* chest = popup ? popup->GetComponent<UIPopupTakeRewardArea>() : nullptr;
    // Covers both a dialog that did not open and one without the component; in either case no
    // reward flow starts.
    if (!chest) return;
    chest->SetContext(m_context);
    chest->SetAnimBag(false);
    chest->SetCreditOnTake(true);
    chest->GetRewardData();
    // A missing target yields the origin, so Setup still receives three points when the layout
    // lacks one of the labels.
    const auto where = [](engine::Transform* t) { return t ? t->position() : glm::vec3(0); };
    chest->Setup(where(UpgradeButton()), where(FirstPlayLabel()), where(CoinLabel()));
}

// Despite its name this checks and shows nothing: it only clears the flag that OnButtonUpgrade
// tests before it opens a dialog.
void MenuHomeManager::CheckShowPopupUpgrade(const std::any&) { m_canShowUpgradePopup = false; }

void MenuHomeManager::OnButtonPlayGame() {
    // The flag is set on the first press and not reset in this class, so further taps during the
    // delay cannot queue a second scene load.
    if (!m_context || m_levelStarting) return;
    m_context->Services.PlayButtonFeedback();
    m_levelStarting = true;
    if (m_animClound) m_animClound->SetTrigger(OstrivoConfig::Up);
    // The delayed call may outlive this object, so it captures a Ref and tests it instead of
    // capturing a bare this.
    engine::Ref<MenuHomeManager> self(this);
    engine::TweenModule::Get()
        .DelayedCall(LevelStartDelay,
                     [self] {
                         MenuHomeManager* me = self.get();
                         if (!me || !me->m_context) return;
                         // Ends the tweens still running on the home screen before the scene
                         // changes. The code after it uses only the local pointer, not the
                         // captured Ref, so it does not depend on the closure that belongs to the
                         // delayed call.
                         engine::TweenModule::Get().KillAll();
                         me->m_context->Services.LoadLevelScene();
                     })
        .SetTarget(this, [self] { return self.get() != nullptr; });
}

// Needs a non-null m_context; OnButtonUpgrade tests it first. The upgrade button's own answer wins
// when there is one, and the rest works the same question out from the area data.
bool MenuHomeManager::IsDecorComplete() const {
    if (m_context->Decorate) {
        if (const ButtonUpgradeExecute* upgrade = m_context->Decorate->UpgradeButton.get()) return upgrade->IsFullItemInDecorMap();
    }
    const auto& areas = m_context->Services.DecorateData().ListDecorate;
    const int index = m_context->Services.CurrentDecorateMapLevel();
    // An index outside the area list counts as not complete, so the caller opens the item dialog
    // rather than the area one.
    if (index < 0 || index >= static_cast<int>(areas.size())) return false;
    const auto count = static_cast<int>(areas[static_cast<std::size_t>(index)].ListItemInDecorate.size());
    // ZoneLevel is compared with the number of items in the area: with 5 items, 4 is not complete
    // and 5 is.
    return m_context->Services.ZoneLevel() >= count;
}

void MenuHomeManager::OpenUpgradeDecorate(bool withTutorial) { DecorateDialogs::OpenUpgradeDecorate(m_context, withTutorial); }

void MenuHomeManager::OnButtonUpgrade() {
    if (!m_context) return;
    m_context->Services.PlayButtonFeedback();
    // Tested after the feedback, so a blocked button still responds to the tap but opens nothing.
    if (!m_canShowUpgradePopup) return;
    if (IsDecorComplete()) {
        DecorateDialogs::OpenUpgradeArea(m_context);
    } else {
        const TutorialHome* tutorial = m_context->Tutorial.get();
        // A running tutorial is passed on to the dialog; a missing tutorial object counts as none.
        OpenUpgradeDecorate(tutorial && tutorial->HasTutorial());
    }
}

void MenuHomeManager::OnButtonSetting() {
    if (!m_context) return;
    m_context->Services.PlayButtonFeedback();
    m_context->Services.OpenDialog(OstrivoConfig::UI_POPUP_SETTING, true);
    m_context->Services.LogEventAccumulated(TrackingEventName::MAINGAME_BUTTON_CLICK, {{TrackingEventParameterName::LOCATION, TrackingEventParameterValue::SETTING}});
}

void MenuHomeManager::OnButtonAchievement() {
    if (!m_context) return;
    m_context->Services.PlayButtonFeedback();
    engine::GameObject* popup = m_context->Services.OpenDialog(OstrivoConfig::UI_POPUP_ACHIEVEMENT, true);
    if (auto* achievements = popup ? popup->GetComponent<UIPopUpAchievement>() : nullptr) {
        // The context goes in before Setup, so that it is already there when the list is built.
        achievements->SetContext(m_context);
        achievements->Setup();
    }
    m_context->Services.LogEventAccumulated(TrackingEventName::MAINGAME_BUTTON_CLICK, {{TrackingEventParameterName::LOCATION, TrackingEventParameterValue::ACHIEVEMENT}});
}

void MenuHomeManager::OnButtonGetStar() {
    if (!m_context) return;
    m_context->Services.PlayButtonFeedback();
    DecorateDialogs::OpenGetStar(m_context, false);
}

void MenuHomeManager::OnButtonLeaderboard() {
    if (!m_context) return;
    m_context->Services.PlayButtonFeedback();
    engine::GameObject* popup = m_context->Services.OpenDialog(OstrivoConfig::UI_POPUP_LEADERBOARD, true);
    // OpenDialog may give no object, or one without this component; the board then simply gets no
    // services. The profile editor below is handled the same way.
    if (auto* board = popup ? popup->GetComponent<UIPopupLeaderboard>() : nullptr) board->SetServices(m_context->Online);
}

void MenuHomeManager::OnButtonTheme() {
    if (!m_context) return;
    m_context->Services.PlayButtonFeedback();
    m_context->Services.OpenDialog(OstrivoConfig::UI_POPUP_THEME, true);
}

void MenuHomeManager::OnOpenPopupProfile() {
    if (!m_context) return;
    m_context->Services.PlayButtonFeedback();
    engine::GameObject* popup = m_context->Services.OpenDialog(OstrivoConfig::UI_POPUP_PROFILEEDIT, false);
    if (auto* editor = popup ? popup->GetComponent<UIPopupEditProfile>() : nullptr) editor->SetServices(m_context->Online);
}

void MenuHomeManager::OnButtonCloseTutorial() {
    if (m_context) {
        // The tutorial is reached through a Ref and may be gone already, in which case the tap has
        // no effect.
        if (TutorialHome* tutorial = m_context->Tutorial.get()) tutorial->OnDisableTutorial(true);
    }
}

// The getters from here on read the widgets themselves rather than the data behind them, so they
// report what was really set. A missing label reads as an empty string.
std::string MenuHomeManager::CoinText() const { return m_txtPlayerCoin ? m_txtPlayerCoin->text() : std::string(); }
std::string MenuHomeManager::StarText() const { return m_txtPlayerStar ? m_txtPlayerStar->text() : std::string(); }
std::string MenuHomeManager::PlayText(int index) const {
    // Clamped to the three labels: -1 reads the first and 5 the last, so no index runs past the
    // array.
    const auto& label = m_txtlevelPlay[static_cast<std::size_t>(std::clamp(index, 0, 2))];
    return label ? label->text() : std::string();
}
std::string MenuHomeManager::SpecialCaption() const { return m_textLevelSpecial ? m_textLevelSpecial->text() : std::string(); }

int MenuHomeManager::ShownLevelTypeObject() const {
    for (std::size_t i = 0; i < ButtonLevelType.size(); ++i) {
        if (ButtonLevelType[i] && ButtonLevelType[i]->activeSelf()) return static_cast<int>(i);
    }
    return -1;
}

// Reads each button's own active flag; a button the layout does not have counts as hidden.
HomeRules::ButtonVisibility MenuHomeManager::ShownButtons() const {
    HomeRules::ButtonVisibility v;
    v.achievement = m_buttonAchievement && m_buttonAchievement->activeSelf();
    v.theme = m_buttonTheme && m_buttonTheme->activeSelf();
    v.ranking = m_buttonRanking && m_buttonRanking->activeSelf();
    return v;
}

// Reads back what SetMenuHomeState applied. The active flag comes from the button panel alone, as
// the three are switched together, whereas buttonsBlock needs both the button and the tab panel to
// have an enabled image.
HomeRules::Blockers MenuHomeManager::ShownBlockers() const {
    HomeRules::Blockers b;
    b.active = m_panelHoverButton && m_panelHoverButton->activeSelf();
    const auto imageOn = [](const engine::Ref<engine::GameObject>& go) {
        const auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return go && go->activeSelf() && image && image->enabled();
    };
    b.buttonsBlock = imageOn(m_panelHoverButton) && imageOn(m_panelHoverTabBot);
    b.dialogsBlock = imageOn(m_panelHoverPopup);
    return b;
}

bool MenuHomeManager::IsCurtainDown() const {
    const engine::Animator* clouds = m_animClound.get();
    // Closing already counts as down, so this turns true as soon as that state is entered, not
    // half a second later. It is also true before the first Down trigger, and false without an
    // animator.
    return clouds && (clouds->currentStateName() == "Closing" || clouds->currentStateName() == "Closed");
}

// This and the next two return null when the widget is missing; CreatePopupTakeRewardArea turns
// that into the origin.
engine::Transform* MenuHomeManager::UpgradeButton() const { return m_buttonUpgrade ? m_buttonUpgrade->transform() : nullptr; }
engine::Transform* MenuHomeManager::FirstPlayLabel() const { return m_txtlevelPlay[0] ? m_txtlevelPlay[0]->transform() : nullptr; }
engine::Transform* MenuHomeManager::CoinLabel() const { return m_txtPlayerCoin ? m_txtPlayerCoin->transform() : nullptr; }

}  // namespace ostrivo
