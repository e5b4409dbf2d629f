/*
 * Runs the in-level screen: it shows or hides buttons by level, limit and feature switch, and
 * answers level events. OnLayoutLoaded fills the references the other methods work on,
 * OnContextSet follows the level's limits, and OnEnable subscribes to events until OnDisable.
 * Start sets up the banner and runs the new-game steps directly; later games reach the same steps
 * through an event. Cloud events set an animator flag, which Update turns into the look of the
 * curtain. Pause, shop and daily reward open through one helper that also pauses the game.
 */
#include "level/ui/UIInGame.h"

#include <algorithm>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/sound/SoundsNameConfig.h"
#include "core/visuals/CloudCurtain.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "level/MainGameController.h"
#include "level/LevelServices.h"
#include "level/boat/BoatEmotion.h"
#include "level/map/BoardCamera.h"
#include "level/map/MapLoader.h"
#include "level/ui/ButtonBoosterBehaviour.h"
#include "level/ui/LevelDialogs.h"
#include "level/ui/LevelTransition.h"
#include "level/ui/LevelUiFeatures.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {
namespace {

constexpr float kButtonGroupDelay = 1.0f;  // unscaled
constexpr float kCloudSeconds = 0.5f;
constexpr float kTileSize = 2.4f;  // world units of a map tile before the board's scale

int PlayerLevel() { return ProfileManager::Instance()->Level(); }

// One flag drives a cycle of four states: Down leads from Open through Closing to Closed, and
// clearing it leads back through Opening. Closing and Opening also lead to each other, so a change
// halfway turns the curtain round without waiting for the end. The steps into Closed and Open have
// no condition and come when the 0.5 s state has played through. The parameter name must equal
// OstrivoConfig::Down, through which the event handlers set it.
engine::AnimatorController CloudController() {
    using engine::AnimatorConditionMode;
    engine::AnimatorController c;
    c.parameters = {{"Down", engine::AnimatorParameterType::Bool, 0}};
    c.states = {{"Open", 1, true}, {"Closing", kCloudSeconds, false}, {"Closed", 1, true}, {"Opening", kCloudSeconds, false}};
    c.defaultState = "Open";
    c.transitions = {
        {"Open", "Closing", {{"Down", AnimatorConditionMode::If, 0}}, std::nullopt},
        {"Opening", "Closing", {{"Down", AnimatorConditionMode::If, 0}}, std::nullopt},
        {"Closing", "Closed", {}, 1.0f},
        {"Closed", "Opening", {{"Down", AnimatorConditionMode::IfNot, 0}}, std::nullopt},
        {"Closing", "Opening", {{"Down", AnimatorConditionMode::IfNot, 0}}, std::nullopt},
        {"Opening", "Open", {}, 1.0f},
    };
    return c;
}

engine::AnimatorController ButtonGroupController() {
    engine::AnimatorController c;
    c.parameters = {{"Up", engine::AnimatorParameterType::Trigger, 0}};
    // "Up" lasts 0.6 s, as long as the slide in SlideInOnUp, and then falls back to "Idle", ready
    // for the next game's trigger.
    c.states = {{"Idle", 1, true}, {"Up", 0.6f, false}};
    c.defaultState = "Idle";
    c.transitions = {{"", "Up", {{"Up", engine::AnimatorConditionMode::If, 0}}, std::nullopt, true},
                     {"Up", "Idle", {}, 1.0f}};
    return c;
}

// A button group slides in from below its place when its animator enters "Up".
void SlideInOnUp(engine::Animator& animator, float fromOffsetY) {
    engine::Ref<engine::Animator> ref(&animator);
    animator.StateEntered().Add([ref, fromOffsetY](const std::string& state) {
        engine::Animator* a = ref.get();
        // The listener hears every state entry, the return to "Idle" included, so the name has to
        // be tested.
        if (!a || state != OstrivoConfig::Up) return;
        engine::Transform& t = *a->transform();
        engine::TweenManager& tweens = engine::TweenModule::Get();
        tweens.Kill(&t);
        const glm::vec3 rest = t.localPosition();
        // The group jumps away first and then moves back to where it stood. With an offset of
        // -360, a bar resting at y = 100 starts at y = -260.
        t.SetLocalPosition(rest + glm::vec3(0, fromOffsetY, 0));
        engine::DOLocalMove(tweens, t, rest, 0.6f).SetEase(engine::Ease::OutBack);
    });
}

}  // namespace

UIInGame::UIInGame() = default;

UIInGame::~UIInGame() = default;

// These strings are the names by which a layout refers to its handlers, so they have to stay in
// step with the layout, unusual spellings included.
void UIInGame::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonPause", this, &UIInGame::OnButtonPause);
    binder.Bind("OnButtonSlotAdd", this, &UIInGame::OnButtonSlotAdd);
    binder.Bind("OnButtonShop", this, &UIInGame::OnButtonShop);
    binder.Bind("OnButtonDailyReward", this, &UIInGame::OnButtonDailyReward);
    binder.Bind("OnButtonReplay", this, &UIInGame::OnButtonReplay);
    binder.Bind("OnButtonDecorate", this, &UIInGame::OnButtonDecorate);
    binder.Bind("OnButtonChallenge", this, &UIInGame::OnButtonChallenge);
    binder.Bind("OnButtonLeaderbooard", this, &UIInGame::OnButtonLeaderbooard);
}

void UIInGame::OnLayoutLoaded(engine::Layout& layout) {
    // The order follows the values of TypeBoosterIngame, since other methods index this array with
    // the cast enum. A different order would show or hide the wrong button. The add-time button is
    // kept in its own field.
    m_arrayButton = {layout.Find<ButtonBoosterBehaviour>("BtnAddSlot"), layout.Find<ButtonBoosterBehaviour>("BtnShuffle"),
                     layout.Find<ButtonBoosterBehaviour>("BtnRemove")};
    m_buttonAddTime = layout.Find<ButtonBoosterBehaviour>("BtnAddTime");
    m_buttonShop = layout.FindObject("BtnShop");
    m_buttonDailyReward = layout.FindObject("BtnDailyReward");
    // Either tool button may be missing from the layout, so entries are tested before use. Index 0
    // is the fence and index 1 the shark.
    m_arrayButtonTools = {layout.FindObjectOptional("BtnToolFence"), layout.FindObjectOptional("BtnToolShark")};
    m_slotRectrans = static_cast<engine::RectTransform*>(layout.FindObject("SlotPoint")->transform());
    m_textLevelNew = layout.Find<engine::Text>("TextLevel");
    m_textTotalBoat = layout.Find<engine::Text>("TextTotalBoat");
    m_targetPanel = layout.FindObject("TargetPanel");
    m_parentEmotion = layout.FindObject("EmotionParent")->transform();

    engine::GameObject* clouds = layout.FindObject("Clouds");
    m_cloudGroup = clouds->GetComponent<engine::CanvasGroup>();
    if (!m_cloudGroup) m_cloudGroup = clouds->AddComponent<engine::CanvasGroup>();
    m_animFadeScene = clouds->AddComponent<engine::Animator>(CloudController());

    const char* groups[] = {"TopBar", "BottomBar"};
    // The signs differ, so the two bars come in from opposite sides: +260 on y for the top bar,
    // -360 for the bottom bar.
    const float offsets[] = {260, -360};
    for (int i = 0; i < 2; ++i) {
        auto* animator = layout.FindObject(groups[i])->AddComponent<engine::Animator>(ButtonGroupController());
        SlideInOnUp(*animator, offsets[i]);
        m_arayAnimUIButton[static_cast<std::size_t>(i)] = animator;
    }
    m_buttonShop->SetActive(LevelUiFeatures::Shop);
    m_buttonDailyReward->SetActive(LevelUiFeatures::DailyReward);
    for (auto& tool : m_arrayButtonTools) {
        if (tool) tool->SetActive(false);
    }
    // Each map's load decides; until then only what every level has.
    m_buttonAddTime->gameObject()->SetActive(false);
    m_arrayButton[static_cast<int>(TypeBoosterIngame::Shuffle)]->gameObject()->SetActive(false);
    m_arrayButton[static_cast<int>(TypeBoosterIngame::Remove)]->gameObject()->SetActive(false);
}

void UIInGame::OnContextSet() {
    // The context can be set again, so the old limits are dropped first; otherwise this screen
    // would answer to both.
    StopFollowingLimits();
    LoadGamePlayType();
    UILimitedTimeManager* limits = Level().Limits.get();
    if (!limits) return;
    engine::Ref<UIInGame> self(this);
    m_followedLimits = limits;
    m_limitListener = limits->LimitSet().Add([self](UILimitedTimeManager::TypePlay kind, int limit) {
        if (self) self->OnLimitSet(kind, limit);
    });
}

void UIInGame::StopFollowingLimits() {
    // The limits object may already be gone, hence the test. The fields are cleared either way, so
    // a second call does nothing.
    if (UILimitedTimeManager* limits = m_followedLimits.get()) limits->LimitSet().Remove(m_limitListener);
    m_followedLimits = nullptr;
    m_limitListener = 0;
}

void UIInGame::OnDestroy() { StopFollowingLimits(); }

engine::Camera* UIInGame::MainCamera() const {
    // The level's own camera goes before the engine's main one. The result can still be null,
    // which OnNewGameStart checks.
    engine::Camera* camera = Level().Camera.get();
    return camera ? camera : engine::Camera::main();
}

void UIInGame::ReadMapMetrics() {
    MapLoader* loader = Level().Board.get();
    // Without a board the earlier values stay, including those given through SetMapMetrics.
    if (!loader) return;
    m_widthRatio = loader->TileMapWidth();
    m_mapRatioScale = loader->MapRatioScale();
    // For example, 20 tiles at a map scale of 0.5 make 20 * 2.4 * 0.5 = 24 world units.
    m_boardHeight = static_cast<float>(loader->TileMapHeight()) * kTileSize * m_mapRatioScale;
}

// Leaves the board height as it was. The next ReadMapMetrics with a board present overwrites both
// values set here.
void UIInGame::SetMapMetrics(int widthRatio, float mapRatioScale) {
    m_widthRatio = widthRatio;
    m_mapRatioScale = mapRatioScale;
}

void UIInGame::OnEnable() {
    LoadGamePlayType();
    using C = EventInGameConfig;
    m_listeners.Add(C::OnCreateIconFinish, this, &UIInGame::OnCreateIconFinish);
    m_listeners.Add(C::OnCreateIconCrash, this, &UIInGame::OnCreateIconCrash);
    m_listeners.Add(C::OnCloundClose, this, &UIInGame::OnCloundClose);
    m_listeners.Add(C::OnCloundOpen, this, &UIInGame::OnCloundOpen);
    m_listeners.Add(C::OnNewGameStart, this, &UIInGame::OnNewGameStart);
    // Bound straight to the button's handler, so opening by event brings the same sound and
    // tracking as a tap.
    m_listeners.Add(C::OnOpenPopupDecorate, this, &UIInGame::OnButtonDecorate);
    m_listeners.Add(C::OnActiveButonFence, this, &UIInGame::OnActiveButtonFence);
    m_listeners.Add(C::OnActiveButonShark, this, &UIInGame::OnActiveButtonShark);
}

void UIInGame::OnDisable() {
    // Removes what OnEnable added; without this, each new showing would handle every event once
    // more.
    m_listeners.Clear();
}

void UIInGame::Start() {
    SetupBanner();
    // Called directly so that the first game is set up even if its event went out before this
    // screen was listening.
    OnNewGameStart();
}

void UIInGame::Update() {
    // The clouds follow their animator: covering while closing, clear while opening.
    if (m_animFadeScene && m_cloudGroup) FollowCloudCurtain(*m_animFadeScene, *m_cloudGroup);
}

// Needs the level context, because the speed matching the profile's play style is written into it.
void UIInGame::LoadGamePlayType() {
    m_isGamePlayDino = ProfileManager::Instance()->IsUseSpine2D();
    Level().BoatMoveSpeed = Level().BoatSpeeds.For(m_isGamePlayDino);
}

void UIInGame::SetupBanner() {
    const int bannerLevel = GameManager::Instance()->RemoteConfigData().BannerLevelShow;
    // The profile's level counts from 0 and the configured one from 1. With BannerLevelShow at 5,
    // index 3 hides the banner and index 4 shows it and makes room on the board.
    if (PlayerLevel() + 1 < bannerLevel) {
        Services().HideBanner();
    } else {
        Services().ShowBanner();
        Services().ResizeBoard();
    }
}

// Narrower maps get a larger camera size; widths outside 3 to 5 get 37. The caller treats the
// result as a lower bound, since a tall board may need more.
float UIInGame::CameraSizeForWidth(int widthRatio) {
    switch (widthRatio) {
        case 3: return 54;
        case 4: return 46;
        case 5: return 44;
        default: return 37;
    }
}

void UIInGame::OnNewGameStart(const std::any& /*sender*/) {
    // The picture lists' sizes are stored again at each new game.
    m_crashCount = static_cast<int>(m_iconCrash.size());
    m_finishCount = static_cast<int>(m_iconFinish.size());
    if (engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>()) {
        if (engine::RectTransform* rect = canvas->rectTransform()) m_centerPosCanvas = rect->size() * 0.5f;
        m_canvasScaleValue = canvas->transform()->lossyScale().x;
    }

    // The first level's buttons give way to its tutorial once the tutorial is in the game.
    m_isGameHasTutorial = PlayerLevel() == 0 && LevelUiFeatures::Tutorial;
    if (m_isGameHasTutorial) PostEvent(this, EventInGameConfig::OnDisableButtonInGame);

    ReadMapMetrics();
    engine::Camera* camera = MainCamera();
    if (camera) {
        // A zoom still running from the last game would otherwise write the camera size along with
        // the new one.
        m_cameraTween.Kill();
        // The camera first steps back by CameraZoomOut, so the delayed tween below has a distance
        // to travel.
        camera->SetOrthographicSize(camera->orthographicSize() + CameraZoomOut);
        engine::Ref<engine::Camera> cam(camera);
        // The target is the larger of the width and height sizes, so that both fit. A width ratio
        // of 4 gives 46: a board height needing 50 raises the target to 50, one needing 40 leaves
        // it at 46.
        m_cameraTween = engine::TweenModule::Get()
                            .To<float>([cam] { return cam ? cam->orthographicSize() : 0.0f; },
                                       [cam](const float& size) {
                                           if (cam) cam->SetOrthographicSize(size);
                                       },
                                       std::max(CameraSizeForWidth(m_widthRatio), BoardCamera::SizeToFit(m_boardHeight)),
                                       CameraZoomSeconds)
                            .SetDelay(CameraZoomDelay)
                            .SetEase(engine::Ease::OutBack)
                            .SetTarget(camera, [cam] { return static_cast<bool>(cam); });
    }

    Services().PlaySound(SoundsNameConfig::SOUND_CLOUND_OUT);
    engine::Ref<UIInGame> self(this);
    LevelTransition::After(this, kButtonGroupDelay, [self] {
        // No test of the reference is needed: this screen is the owner given to After, which skips
        // the action once its owner is destroyed.
        for (auto& animator : self->m_arayAnimUIButton) {
            if (animator) animator->SetTrigger(OstrivoConfig::Up);
        }
    });
}

void UIInGame::OnCloundClose(const std::any& /*sender*/) {
    // Read again at each close, so a play style changed in the profile sets the boat speed before
    // the clouds open.
    LoadGamePlayType();
    if (m_animFadeScene) m_animFadeScene->SetBool(OstrivoConfig::Down, true);
}

void UIInGame::OnCloundOpen(const std::any& /*sender*/) {
    if (m_animFadeScene) m_animFadeScene->SetBool(OstrivoConfig::Down, false);
}

// Reports the request, not the picture: it turns true as soon as closing is asked for, while the
// clouds are still moving.
bool UIInGame::IsCloudDown() const { return m_animFadeScene && m_animFadeScene->GetBool(OstrivoConfig::Down); }

// First step of a level's target set-up: clear here, then AddTarget for each boat, then
// SetupTarget to fold the list into runs.
void UIInGame::ResetTarget() {
    m_arrayBoatTargetDataModel.clear();
    SetupButtonTool();
}

void UIInGame::PostTip(const char* text, bool moveTip) {
    // The position event goes out before the text.
    if (moveTip) PostEvent(this, EventInGameConfig::ChangeTutorialPos);
    PostEvent(this, EventInGameConfig::ChangeContentTutorial, std::string(text));
}

void UIInGame::SetupButtonTool() {
    const RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
    const int level = PlayerLevel();
    // With LevelToShowShuffle at 6, level index 5 is the first to show the button. The remove
    // button follows the same rule with its own setting.
    const bool shuffle = LevelUiFeatures::Shuffle && level + 1 >= remote.LevelToShowShuffle;
    const bool remove = LevelUiFeatures::Remove && level + 1 >= remote.LevelToShowOctopus;
    const bool tutorialLevel = level == 0 && LevelUiFeatures::Tutorial;
    using T = TypeBoosterIngame;
    if (auto* b = m_arrayButton[static_cast<int>(T::Shuffle)].get()) b->gameObject()->SetActive(shuffle);
    if (auto* b = m_arrayButton[static_cast<int>(T::Remove)].get()) b->gameObject()->SetActive(remove);
    // Add-slot is offered on every level except the first while the tutorial switch is on.
    if (auto* b = m_arrayButton[static_cast<int>(T::AddSlot)].get()) b->gameObject()->SetActive(!tutorialLevel);

    // Later tips replace earlier ones.
    if (level == 1) PostTip(OstrivoConfig::TextReverse, false);
    if (level == 2) PostTip(OstrivoConfig::TextTapToControl, false);
    if (level + 1 == remote.LevelShowTutWay) PostTip(OstrivoConfig::TextMakeWay, false);
    // Several tips can match one level. With LevelToShowShuffle at 3, index 2 posts the tap tip
    // first and then this one, which stays.
    if (LevelUiFeatures::Shuffle && level + 1 == remote.LevelToShowShuffle) PostTip(OstrivoConfig::TextShuffle, true);
    if (LevelUiFeatures::Remove && level + 1 == remote.LevelToShowOctopus) PostTip(OstrivoConfig::TextOctopus, true);
}

void UIInGame::AddTarget(const BoatTargetDataModel& target) { m_arrayBoatTargetDataModel.push_back(target); }

void UIInGame::SetupTarget(bool isTarget) {
    Services().PlaySoundBackground(static_cast<int>(CurrentGamePlayType), true);
    if (m_textLevelNew) m_textLevelNew->SetText(OstrivoConfig::TextLevel + std::to_string(PlayerLevel() + 1));
    if (m_targetPanel) m_targetPanel->SetActive(false);
    // Without targets the panel stays hidden and the list is left as collected.
    if (!isTarget) return;
    // Runs of equal size and colour, each with its count.
    std::vector<BoatTargetDataModel> runs;
    // Only neighbours are merged, so the order of the list matters: boats A, A, B, A become runs
    // of 2, 1 and 1.
    for (const BoatTargetDataModel& t : m_arrayBoatTargetDataModel) {
        if (!runs.empty() && runs.back().BoatType == t.BoatType && runs.back().BoatColor == t.BoatColor) {
            runs.back().BoatCount += 1;
        } else {
            BoatTargetDataModel run = t;
            run.BoatCount = 1;
            runs.push_back(run);
        }
    }
    // The runs replace the single boats. Folding them a second time would count runs instead of
    // boats, so the list has to be filled anew before the next call with targets.
    m_arrayBoatTargetDataModel = std::move(runs);
    if (m_targetPanel) m_targetPanel->SetActive(true);
}

void UIInGame::OnLimitSet(UILimitedTimeManager::TypePlay kind, int limit) {
    // A limit of 0 means none and brings the level label back; any other value hides it.
    if (m_textLevelNew) m_textLevelNew->gameObject()->SetActive(limit == 0);
    // More time only means something on a timed level.
    if (kind == UILimitedTimeManager::TypePlay::Time) {
        if (m_buttonAddTime) m_buttonAddTime->gameObject()->SetActive(limit > 0);
        // The more-time button takes the shop button's corner on a timed level.
        if (m_buttonShop) m_buttonShop->SetActive(LevelUiFeatures::Shop && limit <= 0);
    } else {
        // No clock on a step level: the corner is the shop's again.
        if (m_buttonAddTime) m_buttonAddTime->gameObject()->SetActive(false);
        if (m_buttonShop) m_buttonShop->SetActive(LevelUiFeatures::Shop);
    }
}

void UIInGame::DisplayBoatTarget() {
    MainGameController* controller = Level().Controller.get();
    // Without a controller the total is shown as 0.
    const int count = controller ? controller->LevelBoatCount() : 0;
    if (m_textTotalBoat) m_textTotalBoat->SetText(std::string(OstrivoConfig::textTotal) + std::to_string(count));
}

ButtonBoosterBehaviour* UIInGame::GetPositionBossterBtn(TypeBoosterIngame type) const {
    const int index = static_cast<int>(type);
    // The range test keeps a type without an array entry from reading past the end. Types that are
    // neither in the array nor AddTime give null, so callers must check.
    if (index >= 0 && index < static_cast<int>(m_arrayButton.size())) return m_arrayButton[static_cast<std::size_t>(index)].get();
    if (type == TypeBoosterIngame::AddTime) return m_buttonAddTime.get();
    return nullptr;
}

glm::vec3 UIInGame::GetPositionBosster() const {
    return m_slotRectrans ? m_slotRectrans->position() : glm::vec3(0);
}

const std::string& UIInGame::LevelText() const {
    // A static empty string lets the method return a reference even without a label; a local one
    // would be gone on return.
    static const std::string none;
    return m_textLevelNew ? m_textLevelNew->text() : none;
}

const std::string& UIInGame::TotalText() const {
    static const std::string none;
    return m_textTotalBoat ? m_textTotalBoat->text() : none;
}

bool UIInGame::IsLevelLabelShown() const { return m_textLevelNew && m_textLevelNew->gameObject()->activeSelf(); }

void UIInGame::ShowEmotion(const std::any& sender, const std::vector<std::string>& pictures) {
    // The event's payload must be the boat's transform. Any other payload yields null here and no
    // icon appears.
    auto* boat = PayloadOr<engine::Transform*>(sender, nullptr);
    if (!boat || pictures.empty() || !m_parentEmotion) return;
    // Refreshed so that the icon's scale matches the board now in play.
    ReadMapMetrics();
    // Relies on Range leaving out its upper end: three pictures allow the indexes 0, 1 and 2. The
    // empty list was turned away above.
    const std::string& picture = pictures[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pictures.size())))];
    engine::GameObject* icon = engine::Engine::Current().pool().Spawn(m_emotionPrefabs, EmotionCategory, m_parentEmotion.get());
    if (!icon) return;
    // Placed first among its siblings, so a new icon is drawn beneath those already showing.
    icon->transform()->SetAsFirstSibling();
    // Set on each spawn, because a pooled icon may still carry the scale of an earlier map.
    icon->transform()->SetLocalScale(glm::vec3(m_mapRatioScale, m_mapRatioScale, 1));
    auto* emotion = icon->GetComponent<BoatEmotion>();
    if (!emotion) return;
    engine::Camera* camera = MainCamera();
    emotion->SetPosIcon(camera, gameObject()->GetComponentInParent<engine::Canvas>(), boat,
                        glm::vec3(m_iconOffset, 0), 1);
    emotion->DisplayIcon(engine::Sprite::Find(picture));
}

void UIInGame::OnCreateIconCrash(const std::any& sender) { ShowEmotion(sender, m_iconCrash); }

void UIInGame::OnCreateIconFinish(const std::any& sender) { ShowEmotion(sender, m_iconFinish); }

void UIInGame::OnActiveButtonFence(const std::any& /*sender*/) {
    // The event alone is not enough: tool use must be allowed and the layout must contain the
    // button.
    if (m_canUseButtonTool && m_arrayButtonTools[0]) m_arrayButtonTools[0]->SetActive(true);
}

void UIInGame::OnActiveButtonShark(const std::any& /*sender*/) {
    if (m_canUseButtonTool && m_arrayButtonTools[1]) m_arrayButtonTools[1]->SetActive(true);
}

void UIInGame::OpenLevelDialog(const char* path) {
    LevelDialogs::Open(Context(), path, true);
    MainGameController::SetMainGameState(GameState::Paused);
}

void UIInGame::OnButtonPause() {
    Services().PlayButtonSoundEx();
    OpenLevelDialog(OstrivoConfig::UI_POPUP_PAUSE);
}

void UIInGame::OnButtonSlotAdd() {
    // The booster button holds the add-slot logic; the screen only passes the tap on.
    if (auto* add = m_arrayButton[static_cast<int>(TypeBoosterIngame::AddSlot)].get()) add->OnButtonAddSlot();
}

void UIInGame::OnButtonShop() {
    // The handler checks the switch itself and does not depend on the button being hidden.
    if (!LevelUiFeatures::Shop) return;
    Services().PlayButtonSoundEx();
    OpenLevelDialog(OstrivoConfig::UI_POPUP_SHOP);
    // Posted after the dialog is opened, since a dialog that does not exist yet could not hear
    // which tab to show.
    PostEvent(this, EventInGameConfig::OnOpenPopupShop, false);  // the shop's coin tab
    Services().LogAccumulatedEvent(TrackingEventName::MAINGAME_BUTTON_CLICK, {{TrackingEventParameterName::LOCATION, TrackingEventParameterValue::SHOP}});
}

void UIInGame::OnButtonDailyReward() {
    if (!LevelUiFeatures::DailyReward) return;
    Services().PlayButtonSoundEx();
    OpenLevelDialog(OstrivoConfig::UI_POPUP_DAILYREWARD);
    Services().LogAccumulatedEvent(TrackingEventName::MAINGAME_BUTTON_CLICK, {{TrackingEventParameterName::LOCATION, TrackingEventParameterValue::DAILY_REWARD}});
}

void UIInGame::OnButtonReplay() {
    Services().ShowInterstitialAdsBoat();
    Services().PlayButtonSoundEx();
    Services().LogAccumulatedEvent(TrackingEventName::MAINGAME_BUTTON_CLICK, {{TrackingEventParameterName::LOCATION, TrackingEventParameterValue::REPLAY}});
}

void UIInGame::OnButtonDecorate() {
    Services().PlayButtonSoundEx();
    Services().LoadMiniGame();
    Services().LogAccumulatedEvent(TrackingEventName::MAINGAME_BUTTON_CLICK, {{TrackingEventParameterName::LOCATION, TrackingEventParameterValue::DECORATE}});
}

void UIInGame::OnButtonChallenge() { Services().PlayButtonSoundEx(); }

void UIInGame::OnButtonLeaderbooard() {}

}  // namespace ostrivo
