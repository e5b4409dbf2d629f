/*
 * Plays the opening of a reward chest or bag, reveals its items and pays them out. SetAnimBag
 * picks the container and GetRewardData or SetRewardData fills m_data, which must be in place when
 * Setup builds the items and starts IEOpen. After the opening, Update reveals the items one by
 * one. The take button then sends container and items away and starts IETake, which pays after
 * CreditDelay and closes the dialog. m_taking and m_credited limit this to one take and one
 * payment for each Setup.
 */
#include "home/UIPopupTakeRewardArea.h"

#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/runtime/Log.h"
#include "home/HomeContext.h"
#include "home/HomeEffect.h"
#include "home/HomeServices.h"
#include "home/UIPopupTakeRewardAreaItem.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {
namespace {

using Prefs = KSPlayerPrefsDefine;

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void UIPopupTakeRewardArea::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonTakeReward", this, &UIPopupTakeRewardArea::OnButtonTakeReward);
}

void UIPopupTakeRewardArea::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    for (int i = 0; i < SlotCount; ++i) {
        // The slots are named Slot0, Slot1 and so on, and the layout has to contain all SlotCount
        // of them, since transform() is called on the result directly.
        m_arrayItemReward[static_cast<std::size_t>(i)] = layout.FindObject("Slot" + std::to_string(i))->transform();
    }
    m_animChest = layout.FindObject("Chest");
    m_fxChestLight = layout.FindObject("FxChestLight");
    m_parentItem = layout.FindObject("ChestItems")->transform();
    m_animBag = layout.FindObject("Bag");
    // One figure for both, told apart by skin.
    for (const auto& [go, skin] : {std::pair{m_animChest, SkinChest}, std::pair{m_animBag, SkinBag}}) {
        engine::SkeletonGraphic* figure = FigureOf(go);
        // A missing figure is logged and the dialog carries on, because later uses of the figure
        // check for null.
        if (!figure) {
            engine::Log::Error(std::string("reward reveal: '") + (go ? go->name() : "?") + "' has no figure");
            continue;
        }
        // The skin name is set before the data, so the figure is built with its own skin from the
        // start.
        figure->SetInitialSkinName(skin);
        figure->SetSkeletonData(Figure);
    }
    m_fxBagLight = layout.FindObject("FxBagLight");
    m_parentItemBag = layout.FindObject("BagItems")->transform();
    m_fxLogTime = layout.FindObject("FxLogTime");
    m_fxChestExplode = layout.FindObject("FxChestExplode");
    m_txtContent = layout.FindObject("TxtContent");
    m_imgPanel = layout.FindObject("Panel");
}

void UIPopupTakeRewardArea::SetAnimBag(bool isAnimBag) {
    m_isBag = isAnimBag;
    // The opening and the take work through these three main references, so they must be switched
    // together; a mix would animate one container and fill the other.
    m_animRewardMain = isAnimBag ? m_animBag : m_animChest;
    m_fxRewardMain = isAnimBag ? m_fxBagLight : m_fxChestLight;
    m_parentItemMain = isAnimBag ? m_parentItemBag : m_parentItem;
    SetActive(m_animBag, isAnimBag);
    SetActive(m_animChest, !isAnimBag);
    // Only the chest gets an idle pose here; the bag's first animation is the opening in IEOpen.
    if (engine::SkeletonGraphic* figure = MainFigure(); figure && !isAnimBag) figure->animationState().SetAnimation(0, AnimIdle, false);
}

engine::SkeletonGraphic* UIPopupTakeRewardArea::FigureOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

engine::SkeletonGraphic* UIPopupTakeRewardArea::MainFigure() const { return FigureOf(m_animRewardMain); }

void UIPopupTakeRewardArea::GetRewardData() {
    if (!m_context) return;
    const auto& areas = m_context->Services.DecorateData().ListDecorate;
    const int index = m_context->Services.CurrentDecorateMapLevel();
    // Emptied before the range check, so a map level past the last area gives no rewards instead
    // of the previous area's.
    m_data.clear();
    if (index >= 0 && index < static_cast<int>(areas.size())) m_data = areas[static_cast<std::size_t>(index)].ListReward;
}

void UIPopupTakeRewardArea::SetRewardData(std::vector<DecorateRewardDataModel> list) {
    m_data = std::move(list);
    if (!IsTakeTextShown()) RevealStep();
}

bool UIPopupTakeRewardArea::IsTakeTextShown() const { return m_txtContent && m_txtContent->activeSelf(); }

void UIPopupTakeRewardArea::Setup(glm::vec3 firstPosChest, glm::vec3 endPosReward, glm::vec3 endPosCoin) {
    m_totalRewardCount = 0;
    m_showRewardIndex = 0;
    m_alphaRewardCountTime = 0;
    m_startShowRewardItem = false;
    m_taking = false;
    m_credited = false;
    // Falls back on the current m_isBag when no container was picked, so the main references are
    // filled before they are used.
    if (!m_animRewardMain) SetAnimBag(m_isBag);
    engine::GameObject* main = m_animRewardMain.get();
    if (main) {
        // After an earlier take the container may still hang under the dialog's parent, so it is
        // brought back before it is placed.
        main->transform()->SetParent(transform(), true);
        // Siblings are drawn in order, so this puts the container above the dialog's first two
        // children and below the rest.
        main->transform()->SetSiblingIndex(2);
        main->transform()->SetPosition(firstPosChest);
        // Starts at no size, from which IEOpen grows it to full size.
        main->transform()->SetLocalScale(glm::vec3(0));
        main->SetActive(true);
    }
    m_EndPosReward = endPosReward;
    m_EndPosCoin = endPosCoin;
    SetActive(m_imgPanel, true);
    SetActive(m_txtContent, false);
    // A take moves the items out from under this dialog, so they are destroyed one by one through
    // their references. Those already gone read as null.
    for (auto& item : m_arrayItem) {
        if (item) engine::Destroy(item->gameObject());
    }
    m_arrayItem.clear();
    const bool isDino = m_context && m_context->Services.IsUseSpine2D();
    for (int i = 0; i < SlotCount; ++i) {
        engine::Transform* slot = m_arrayItemReward[static_cast<std::size_t>(i)].get();
        // With two rewards, Slot0 and Slot1 stay on and the slots after them are switched off.
        if (i >= static_cast<int>(m_data.size())) {
            if (slot) slot->gameObject()->SetActive(false);
            continue;
        }
        if (slot) slot->gameObject()->SetActive(true);
        std::string error;
        engine::GameObject* go = engine::LayoutLoader::Instantiate(UIPopupTakeRewardAreaItem::LayoutPath, m_parentItemMain.get(), &error);
        auto* item = go ? go->GetComponent<UIPopupTakeRewardAreaItem>() : nullptr;
        if (!item) {
            engine::Log::Error("reward reveal: no reward item: " + error);
            continue;
        }
        go->transform()->SetLocalPosition(glm::vec3(0));
        const DecorateRewardDataModel& reward = m_data[static_cast<std::size_t>(i)];
        // Coins get the coin end position, all other rewards share the second one.
        item->SetupRewardItem(reward, reward.Type == TypeBoosterIngame::Coin ? m_EndPosCoin : m_EndPosReward, isDino);
        m_arrayItem.emplace_back(item);
        ++m_totalRewardCount;
    }
    StartCoroutine(IEOpen());
    if (m_context) {
        m_context->Services.LogEvent(TrackingEventName::DECORATE_COMPLETE,
                                     {{TrackingEventParameterName::MAP, std::to_string(m_context->Services.CurrentDecorateMapLevel() + 1)},
                                      {TrackingEventParameterName::LEVEL, std::to_string(m_context->Services.Level() + 1)}});
    }
}

engine::Coroutine UIPopupTakeRewardArea::IEOpen() {
    engine::GameObject* main = m_animRewardMain.get();
    if (engine::SkeletonGraphic* figure = MainFigure()) {
        // A former opening leaves its track and the open skin on the figure. Both are reset, and
        // the setup pose makes the closed skin's parts show again.
        figure->animationState().ClearTracks();
        figure->SetSkin(m_isBag ? SkinBag : SkinChest);
        figure->SetToSetupPose();
    }
    if (main) {
        engine::TweenManager& tweens = engine::TweenModule::Get();
        // Growth and move take one second while the opening starts after 0.4, so the container
        // opens while still on its way.
        engine::DOScale(tweens, *main->transform(), 1.0f, 1.0f).SetEase(engine::Ease::OutBack);
        engine::DOLocalMove(tweens, *main->transform(), glm::vec3(0, -250, 0), 1.0f).SetEase(engine::Ease::OutQuint);
    }
    co_await engine::WaitForSeconds(0.4);
    // Looked up again after the wait, since the figure may have gone in the meantime.
    if (engine::SkeletonGraphic* figure = MainFigure()) {
        // The lid comes up at the animation's "open" mark.
        engine::Ref<engine::SkeletonGraphic> ref(figure);
        const char* open = m_isBag ? SkinBagOpen : SkinChestOpen;
        if (auto entry = figure->animationState().SetAnimation(0, AnimOpen, false)) {
            // The handler keeps a Ref because the event fires later, when the figure may no longer
            // exist.
            entry->Event() += [ref, open](engine::TrackEntry&, const engine::FigureEvent& e) {
                if (ref && e.name == EventOpen) ref->SetSkin(open);
            };
        }
    }
    if (m_context) m_context->Services.PlaySound("event:/SFXs/BoxChestOpen");
    if (m_fxLogTime) PlayHomeEffect(m_fxLogTime->transform());
    co_await engine::WaitForSeconds(0.5);
    if (m_fxChestExplode) PlayHomeEffect(m_fxChestExplode->transform());
    co_await engine::WaitForSeconds(0.8);
    if (m_fxRewardMain) PlayHomeEffect(m_fxRewardMain->transform());
    co_await engine::WaitForSeconds(0.5);
    // Reached 2.2 seconds after the start (0.4 + 0.5 + 0.8 + 0.5). Only from here does Update
    // reveal items, and the text switched on next is what lets the take button work.
    m_startShowRewardItem = true;
    SetActive(m_txtContent, true);
}

void UIPopupTakeRewardArea::Update() {
    if (m_startShowRewardItem) RevealStep();
}

void UIPopupTakeRewardArea::RevealStep() {
    if (m_showRewardIndex >= static_cast<int>(m_arrayItem.size())) {
        m_startShowRewardItem = false;
        return;
    }
    // The timer must fall below zero before an item shows. Setup starts it at 0, so the first call
    // only counts down and the next one reveals. At 0.06 seconds a frame it then runs 0.2, 0.14,
    // 0.08, 0.02, -0.04, which puts the next item five frames later.
    if (m_alphaRewardCountTime < 0) {
        const auto i = static_cast<std::size_t>(m_showRewardIndex);
        if (UIPopupTakeRewardAreaItem* item = m_arrayItem[i].get()) {
            if (engine::Transform* slot = m_arrayItemReward[i].get()) item->Reveal(slot->position());
        }
        // Moves on even when the item or slot is gone, so one missing piece can't stall the rest.
        ++m_showRewardIndex;
        m_alphaRewardCountTime = 0.2f;
    } else {
        m_alphaRewardCountTime -= engine::Time::deltaTime();
    }
}

void UIPopupTakeRewardArea::OnButtonTakeReward() {
    // Presses are ignored until the opening has shown the text, and after the first one until
    // Setup clears m_taking.
    if (!IsTakeTextShown() || m_taking) return;
    m_taking = true;
    if (m_context) m_context->Services.PlaySound("event:/SFXs/BoxChestClose");
    SetActive(m_imgPanel, false);
    SetActive(m_txtContent, false);
    if (engine::GameObject* main = m_animRewardMain.get()) {
        engine::TweenManager& tweens = engine::TweenModule::Get();
        // Moved up to the dialog's parent with its place on screen kept, so closing the dialog
        // doesn't hide it in the middle of its exit.
        main->transform()->SetParent(transform()->parent(), true);
        engine::Ref<engine::GameObject> ref(main);
        engine::DOScale(tweens, *main->transform(), 0.0f, 0.5f).SetEase(engine::Ease::InBack);
        engine::DOLocalMove(tweens, *main->transform(), glm::vec3(0, -1500, 0), 0.5f)
            .SetEase(engine::Ease::InBack)
            .OnComplete([ref, self = engine::Ref<UIPopupTakeRewardArea>(this)] {
                // The container and the dialog can each be gone by now, so they are checked
                // separately.
                if (!ref) return;
                ref->SetActive(false);
                // Back under the dialog for its next showing.
                if (UIPopupTakeRewardArea* me = self.get()) ref->transform()->SetParent(me->transform(), true);
            });
    }
    for (std::size_t i = 0; i < m_arrayItem.size(); ++i) {
        if (UIPopupTakeRewardAreaItem* item = m_arrayItem[i].get()) {
            // The items leave the dialog for the same reason as the container: their flight may
            // still run when it closes.
            item->transform()->SetParent(transform()->parent(), true);
            // Each item gets a later value than the one before: with m_delayFlyItem at 0.1 the
            // first three get 0.85, 0.95 and 1.05.
            item->FlyAway(0.85f + static_cast<float>(i) * item->m_delayFlyItem);
        }
    }
    StartCoroutine(IETake());
}

engine::Coroutine UIPopupTakeRewardArea::IETake() {
    co_await engine::WaitForSeconds(CreditDelay);
    // Pays before closing, so the reward is already in the profile when the dialog goes away.
    ClaimRewardData();
    ClosePopUp(true, false);
}

void UIPopupTakeRewardArea::Start() {
    UIPopUp::Start();
    // The close button is optional; without it only the haptic is left out.
    if (!m_btnClosePopUp) return;
    engine::Ref<UIPopupTakeRewardArea> self(this);
    m_btnClosePopUp->onClick().AddListener([self] {
        if (UIPopupTakeRewardArea* me = self.get(); me && me->m_context) me->m_context->Services.ButtonHaptic();
    });
}

// Can be called again without paying twice, as m_credited holds until the next Setup. A bag pays
// like a chest but leaves IS_REWARD_DECORATE_GETTED untouched.
void UIPopupTakeRewardArea::ClaimRewardData() {
    if (m_credited || !m_context) return;
    // Set even when m_creditOnTake is off, so switching that on later doesn't pay for a showing
    // that was already claimed.
    m_credited = true;
    // With this off, nothing is paid, marked or flushed here.
    if (!m_creditOnTake) return;
    HomeServices& s = m_context->Services;
    for (const DecorateRewardDataModel& reward : m_data) {
        if (reward.Type == TypeBoosterIngame::Coin) {
            // Coins have their own call, which also takes the source and the level counted from
            // one; the other types go in as boosters and are logged separately.
            s.CurrencyCoinEarn(reward.Value, TrackingEventParameterValue::DECORATE, s.Level() + 1);
        } else {
            s.AddBooster(reward.Type, reward.Value);
            s.LogBoosterEarn(reward.Type, reward.Value, TrackingEventParameterValue::DECORATE, 1);
        }
    }
    // Stored with the credit, not at the opening: a quit while the chest is open keeps the reward.
    if (!m_isBag) s.SetPrefInt(Prefs::IS_REWARD_DECORATE_GETTED, 1);
    // One flush after the loop covers the coins and the boosters together.
    s.FlushProfile();
}

}  // namespace ostrivo
