/*
 * Runs the build dialog of the current area: it fills the rows with the first block that still has
 * items to offer, and plays the star flight after a build. Setup loads the area's data, walks the
 * priorities upward and passes the block it finds to GetItemShow, which applies the plan made by
 * DecorateRules. A row that has built its item calls MoveStar, which saves the progress and starts
 * a coroutine; that coroutine launches the stars one by one, posts the item to the listeners and
 * closes the dialog. The flying flag, set for that whole time, keeps the rows from starting a
 * second build.
 */
#include "home/decorate/UIPopupUpgradeDecor.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Text.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/HomeState.h"
#include "home/UIPopupTakeRewardAreaItem.h"
#include "home/decorate/DecorateContext.h"
#include "home/decorate/DecorateRules.h"
#include "home/decorate/UIPopupUpgradeDecorItem.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;

constexpr float kRowPopSeconds = 0.4f;
constexpr float kStarPathSeconds = 1.0f;
constexpr float kStarSpinSeconds = 0.8f;

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// The header only forward-declares the row and reward item types; constructor and destructor are
// defined here, where the includes make those types complete.
UIPopupUpgradeDecor::UIPopupUpgradeDecor() = default;
UIPopupUpgradeDecor::~UIPopupUpgradeDecor() = default;

void UIPopupUpgradeDecor::ReadLayoutProperties(engine::LayoutProperties& properties) {
    m_arrayArea = properties.GetStrings("m_arrayArea");
    // The member's own value is the fallback, so a layout without this property keeps the default
    // of 5.
    m_maxStarCount = properties.GetInt("m_maxStarCount", m_maxStarCount);
}

void UIPopupUpgradeDecor::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonDoit", this, &UIPopupUpgradeDecor::OnButtonDoit);
    binder.Bind("OnButtonBoxReward", this, &UIPopupUpgradeDecor::OnButtonBoxReward);
}

void UIPopupUpgradeDecor::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_handTutorial = layout.FindObject("HandTutorial");
    // Star numbers serve directly as indices: LittleStar1 goes to slot 1, and slot 0 stays empty.
    // StarArrived relies on a star and its impact effect sharing a number.
    for (std::size_t k = 1; k < arrayLittleStars.size(); ++k) {
        arrayLittleStars[k] = layout.FindObject("LittleStar" + std::to_string(k));
        arrayFxImpacts[k] = layout.FindObject("FxImpact" + std::to_string(k));
    }
    iconStar = layout.FindObject("IconStar")->transform();
    m_txtStarValue = layout.Find<engine::Text>("TxtStarValue");
    m_txtDecorName = layout.Find<engine::Text>("TxtDecorName");
    // Collects StarPos0, StarPos1 and so on up to the first missing number; a gap in the numbering
    // ends the flight path there. Their order is the order in which a star passes them.
    for (int i = 0; engine::GameObject* pos = layout.FindObjectOptional("StarPos" + std::to_string(i)); ++i) {
        m_listPos.emplace_back(pos->transform());
    }
    m_boxChat = layout.FindObject("BoxChat");
    for (int i = 0; i < RewardCellCount; ++i) {
        m_rewardCells[static_cast<std::size_t>(i)] = layout.FindObject("RewardCell" + std::to_string(i))->transform();
    }
    for (int i = 0; i < RowCount; ++i) {
        // A row node without its component stops the load with an error that names the node. The
        // owner must be set here, since a row without one ignores its build button.
        auto* row = layout.FindObject("Row" + std::to_string(i))->GetComponent<UIPopupUpgradeDecorItem>();
        if (!row) throw engine::LayoutError("node 'Row" + std::to_string(i) + "' has no UIPopupUpgradeDecorItem");
        row->SetOwner(this);
        m_arrayItemUpgrade[static_cast<std::size_t>(i)] = row;
    }
}

void UIPopupUpgradeDecor::Start() {
    // The haptic tick comes before the base wiring of the close action.
    if (m_btnClosePopUp) {
        engine::Ref<UIPopupUpgradeDecor> self(this);
        m_btnClosePopUp->onClick().AddListener([self] {
            if (self && self->m_context) self->m_context->Services.ButtonHaptic();
        });
    }
    UIPopUp::Start();
}

void UIPopupUpgradeDecor::OnEnable() {
    UIPopUp::OnEnable();
    // The subscription lasts while the dialog is enabled; OnDisable clears it, so reopening does
    // not stack a second LoadText callback.
    m_listeners.Add(C::OnStarUpdate, EventDispatcher::Callback(this, &UIPopupUpgradeDecor::LoadText));
}

void UIPopupUpgradeDecor::OnDisable() {
    m_listeners.Clear();
    // A close ends the star coroutine before it reaches its own reset. Without this line the flag
    // would stay set and the rows would refuse to build at the next showing.
    m_flying = false;
}

// Takes the whole AvatarID, not the index from DecorateRules::IndexOf that identifies an item
// elsewhere. An id outside the list gives an empty name.
std::string UIPopupUpgradeDecor::PictureFor(int avatarID) const {
    if (avatarID < 0 || avatarID >= static_cast<int>(m_arrayArea.size())) return {};
    return m_arrayArea[static_cast<std::size_t>(avatarID)];
}

// Reloads the area's items, name, progress and rewards. Setup calls it first, because the block
// search and the upgrade counter work on the values set here.
void UIPopupUpgradeDecor::LoadData() {
    m_ListDecorateDataModel.clear();
    std::string name;
    if (m_context) {
        const auto& areas = m_context->Services.DecorateData().ListDecorate;
        const int area = m_context->Services.CurrentDecorateMapLevel();
        // A level outside the data leaves the item list and the name empty; the count is then 0,
        // and Setup finds no block and hides the rows.
        if (area >= 0 && area < static_cast<int>(areas.size())) {
            m_ListDecorateDataModel = areas[static_cast<std::size_t>(area)].ListItemInDecorate;
            name = areas[static_cast<std::size_t>(area)].DecorateName;
        }
    }
    m_countListDecorate = static_cast<int>(m_ListDecorateDataModel.size());
    m_maxUpgradeCount = m_countListDecorate;
    m_upgradedId = -1;
    if (m_txtDecorName) m_txtDecorName->SetText(name);
    m_currentUpgradeCount = m_context ? m_context->Services.GetPrefInt(CURRENT_UPGRADE_KEY, 0) : 0;
    PostEvent(this, C::OnGetProgressValue);

    SetActive(m_boxChat, !m_boxChatIsOff);
    std::vector<DecorateRewardDataModel> rewards;
    if (m_context) {
        const auto& areas = m_context->Services.DecorateData().ListDecorate;
        const int area = m_context->Services.CurrentDecorateMapLevel();
        if (area >= 0 && area < static_cast<int>(areas.size())) rewards = areas[static_cast<std::size_t>(area)].ListReward;
    }
    const bool isDino = m_context && m_context->Services.IsUseSpine2D();
    for (int k = 0; k < RewardCellCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        engine::Transform* cell = m_rewardCells[i].get();
        if (!cell) continue;
        // With two rewards, cells 0 and 1 are filled and cells 2 and 3 are hidden. Rewards beyond
        // the fourth have no cell and are not shown.
        if (k >= static_cast<int>(rewards.size())) {
            cell->gameObject()->SetActive(false);
            continue;
        }
        cell->gameObject()->SetActive(true);
        // The reward layout is instantiated once per cell and reused by later calls, which just
        // set it up again. After a failed attempt the Ref stays empty, so the next LoadData tries
        // once more.
        if (!m_arrayRewardItem[i]) {
            std::string error;
            engine::GameObject* go = engine::LayoutLoader::Instantiate(UIPopupTakeRewardAreaItem::LayoutPath, cell, &error);
            if (!go) {
                engine::Log::Error("[Decorate] no reward cell: " + error);
                continue;
            }
            go->transform()->SetLocalPosition(glm::vec3(0));
            go->transform()->SetLocalScale(glm::vec3(0.6f));
            m_arrayRewardItem[i] = go->GetComponent<UIPopupTakeRewardAreaItem>();
        }
        if (UIPopupTakeRewardAreaItem* item = m_arrayRewardItem[i].get()) item->SetupRewardItem(rewards[i], glm::vec3(0), isDino);
    }
}

// Serves both as the star event's callback and as a direct call from Setup; the argument is
// ignored and the balance is read afresh from the services.
void UIPopupUpgradeDecor::LoadText(const std::any&) {
    if (m_txtStarValue && m_context) m_txtStarValue->SetText(std::to_string(m_context->Services.Star()));
}

std::vector<DecorateItemDataModel> UIPopupUpgradeDecor::CurrentItemBlock(int p) {
    // Has a side effect: the priority asked for last stays in m_currentPriority. When Setup stops
    // its search, that is the priority of the block found, which GetItemShow compares and saves.
    // Decorate is used unchecked in the next line because Setup has already returned if it is
    // null.
    m_currentPriority = p;
    const std::vector<int> built = m_context ? m_context->Decorate->Services.BuiltItems() : std::vector<int>{};
    return DecorateRules::DialogBlock(m_ListDecorateDataModel, p, built);
}

void UIPopupUpgradeDecor::Setup(bool /*isTrue*/, int count) {
    if (!m_context || !m_context->Decorate) return;
    LoadData();
    LoadText();
    // LoadData may just have shown the box again. Each showing starts with it closed, and the flag
    // is set to match so that the first tap opens it.
    SetActive(m_boxChat, false);
    m_boxChatIsOff = true;
    // A flight cut short by a close leaves nothing behind for the next showing.
    for (std::size_t k = 1; k < arrayLittleStars.size(); ++k) {
        SetActive(arrayLittleStars[k], false);
        SetActive(arrayFxImpacts[k], false);
    }
    // The search starts one above count and ends at the number of items. With count 2 and five
    // items it tries priorities 3, 4 and 5 and stops at the first block that is not empty.
    for (int p = count + 1; p - 1 < m_countListDecorate; ++p) {
        std::vector<DecorateItemDataModel> block = CurrentItemBlock(p);
        if (block.empty()) continue;
        const int countShow = DecorateRules::MainEntryCount(block);
        // The counter starts over once it reaches the area's item count: with 8 items, a stored 8
        // becomes 0 here, and the next build saves 1. The preference itself is not written until
        // MoveStar.
        if (m_currentUpgradeCount >= m_maxUpgradeCount) m_currentUpgradeCount = 0;
        GetItemShow(block, countShow);
        return;
    }
    // Every block is complete: the home screen offers the next area instead.
    for (auto& row : m_arrayItemUpgrade) {
        if (row) row->gameObject()->SetActive(false);
    }
}

void UIPopupUpgradeDecor::GetItemShow(const std::vector<DecorateItemDataModel>& block, int countShow) {
    DecorateServices& decorate = m_context->Decorate->Services;
    // The saved priority has to be read before SetPiority overwrites it at the end; it tells
    // PlanRows whether this block was already the one on show last time.
    const bool sameBlock = decorate.Piority() == m_currentPriority;
    const DecorateRules::RowPlan plan = DecorateRules::PlanRows(block, countShow, sameBlock, decorate.BuiltItems());
    engine::TweenManager& tweens = engine::TweenModule::Get();
    for (const DecorateRules::RowSetup& setup : plan.setups) {
        UIPopupUpgradeDecorItem* row = m_arrayItemUpgrade[static_cast<std::size_t>(setup.row)].get();
        if (!row) continue;
        const DecorateItemDataModel& entry = block[static_cast<std::size_t>(setup.entry)];
        // A row planned from zero grows into view; the others start at full size, so the tween
        // below leaves them visibly unchanged.
        row->transform()->SetLocalScale(glm::vec3(setup.fromZero ? 0.0f : 1.0f));
        row->Setup(entry, PictureFor(entry.AvatarID), DecorateRules::IndexOf(entry));
        // An entry already built gets its texts and picture but no activation, pop or state
        // change.
        if (setup.built) continue;
        row->gameObject()->SetActive(true);
        // The home menu is put into the Decorating state while a row pops in, and the tween's end
        // returns it to None 0.4 seconds later.
        PostEvent(this, C::OnChangeStateMenuHome, static_cast<int>(HomeState::Decorating));
        engine::Ref<UIPopupUpgradeDecor> self(this);
        engine::DOScale(tweens, *row->transform(), 1.0f, kRowPopSeconds).OnComplete([self] {
            if (self) PostEvent(self.get(), C::OnChangeStateMenuHome, static_cast<int>(HomeState::None));
        });
    }
    // Rows left out of the plan may still show an earlier block, so they are hidden explicitly.
    for (int r = 0; r < RowCount; ++r) {
        if (plan.rowShown[static_cast<std::size_t>(r)]) continue;
        if (UIPopupUpgradeDecorItem* row = m_arrayItemUpgrade[static_cast<std::size_t>(r)].get()) row->gameObject()->SetActive(false);
    }
    decorate.SetPiority(m_currentPriority);
}

// The start and end events of the tutorial both take their id from here, so they carry the same
// one while the zone level does not change.
std::string UIPopupUpgradeDecor::TutorialId() const { return m_context && m_context->Services.ZoneLevel() == 0 ? "2" : "3"; }

void UIPopupUpgradeDecor::SetUptutorial(bool hasTutorial) {
    m_hasTutorial = hasTutorial;
    // The close button is hidden during the tutorial, so the player cannot leave the dialog
    // through it. Calling with false brings it back.
    if (m_btnClosePopUp) m_btnClosePopUp->gameObject()->SetActive(!hasTutorial);
    SetActive(m_handTutorial, hasTutorial);
    if (hasTutorial && m_context) {
        m_context->Services.LogEvent(TrackingEventName::TUTORIAL_START,
                                     {{TrackingEventParameterName::ID, TutorialId()}, {TrackingEventParameterName::LEVEL, std::to_string(m_context->Services.Level() + 1)}});
    }
}

// Just reports the end of the tutorial, and does nothing outside it; the build itself is done by
// the row's OnButtonUpgrade.
void UIPopupUpgradeDecor::OnButtonDoit() {
    if (!m_hasTutorial || !m_context) return;
    m_context->Services.LogEvent(TrackingEventName::TUTORIAL_END, {{TrackingEventParameterName::ID, TutorialId()}, {TrackingEventParameterName::LEVEL, std::to_string(m_context->Services.Level() + 1)}});
}

void UIPopupUpgradeDecor::OnButtonBoxReward() {
    if (m_context) m_context->Services.PlayButtonFeedback();
    m_boxChatIsOff = !m_boxChatIsOff;
    SetActive(m_boxChat, !m_boxChatIsOff);
}

// Expects the build to have succeeded already, as OnButtonUpgrade ensures. Progress is saved
// before the flight starts, so closing the dialog halfway loses the animation but not the record:
// a count of 3 is stored as 4 at once.
void UIPopupUpgradeDecor::MoveStar(engine::Transform* endPos, const DecorateItemDataModel& dataItem, UIPopupUpgradeDecorItem* row) {
    PostEvent(this, C::OnChangeStateMenuHome, static_cast<int>(HomeState::Decorating));
    m_lastItemUpgradeitem = row;
    m_upgradedId = DecorateRules::IndexOf(dataItem);
    m_flying = true;
    if (m_context) {
        m_context->Services.SetPrefInt(UPGRADE_ID_KEY, m_upgradedId);
        m_context->Services.SetPrefInt(CURRENT_UPGRADE_KEY, ++m_currentUpgradeCount);
    }
    StartCoroutine(IEStarFlight(engine::Ref<engine::Transform>(endPos), dataItem));
}

// The item and the Ref are taken by value on purpose. The coroutine outlives the MoveStar call,
// and a reference to the row's data could change or dangle across a wait.
engine::Coroutine UIPopupUpgradeDecor::IEStarFlight(engine::Ref<engine::Transform> endPos, DecorateItemDataModel item) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // The smaller number wins: a cap of 5 and a result of 8 give five stars. The loop also stops
    // at the array's end, so a cap above 5 from the layout stays within the slots. With zero stars
    // it goes straight to the closing delay.
    const int stars = std::min(m_maxStarCount, DecorateRules::StarsToFly(item.Price));
    for (int k = 1; k <= stars && k < static_cast<int>(arrayLittleStars.size()); ++k) {
        engine::GameObject* star = arrayLittleStars[static_cast<std::size_t>(k)].get();
        if (star && iconStar) {
            const glm::vec3 start = iconStar->position();
            star->SetActive(true);
            star->transform()->SetPosition(start);
            // Stars are the dialog's children and this routine ends with the dialog, so the raw
            // pointer cannot outlive them (and nothing with a destructor goes into the wait).
            engine::Transform* moving = star->transform();
            const float since = engine::Time::time();
            // The limit is a squared distance, so 1e-10 means 0.00001 units. After
            // StartWaitTimeout the wait gives up, which keeps a star that is held elsewhere from
            // blocking the whole flight.
            co_await engine::WaitUntil([moving, start, since] {
                const glm::vec3 d = moving->position() - start;
                return glm::dot(d, d) < 1e-10f || engine::Time::time() - since > StartWaitTimeout;
            });
            engine::Ref<engine::GameObject> ref(star);
            if (ref) {
                const glm::vec3 d = ref->transform()->position() - start;
                if (glm::dot(d, d) >= 1e-10f) engine::Log::Warning("[Decorate] a flying star never stood at its start; it flies from where it is");
                std::vector<glm::vec3> path;
                for (const auto& pos : m_listPos) {
                    if (pos) path.push_back(pos->position());
                }
                // The path ends at the row's price badge; two markers thus give three points. If
                // the badge is gone, the star flies back to its start, so the path has an end in
                // either case.
                path.push_back(endPos ? endPos->position() : start);
                // This spin repeats without end and does not stop with the path; StarArrived has
                // to kill it.
                engine::DOLocalRotate(tweens, *star->transform(), glm::vec3(0, 0, 360), kStarSpinSeconds, engine::RotateMode::FastBeyond360)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart);
                engine::Ref<UIPopupUpgradeDecor> self(this);
                engine::DOPath(tweens, *star->transform(), std::move(path), kStarPathSeconds, engine::PathOptions{})
                    .SetEase(engine::Ease::OutQuad)
                    .OnComplete([self, k, endPos] {
                        if (self) self->StarArrived(k, endPos);
                    });
            }
        }
        // The stars were taken with the build; the balance shown drops as the first one leaves.
        if (k == 1) PostEvent(this, C::OnStarUpdate);
        const float gap = DecorateRules::StarSpawnGap(item.Price);
        // Without a positive gap the routine still waits one frame, so two stars do not leave in
        // the same frame.
        if (gap <= 0) {
            co_await engine::NextFrame();
        } else {
            co_await engine::WaitForSeconds(gap);
        }
    }
    // Every star has left: the dialog closes and hands the item to the area's build animation.
    co_await engine::WaitForSeconds(CloseDelay);
    // The events go out before the close, because closing ends this coroutine. Listeners receive
    // the item itself and need nothing from the dialog.
    PostEvent(this, C::OnHideHomeUI, item);
    PostEvent(this, C::OnPlayerUpgradeDecorateItem, item);
    if (m_context && m_context->Decorate) m_context->Decorate->Services.LightHaptic();
    m_flying = false;
    ClosePopUp(true, false);
}

void UIPopupUpgradeDecor::StarArrived(int k, engine::Ref<engine::Transform> endPos) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    const auto i = static_cast<std::size_t>(k);
    if (engine::GameObject* fx = arrayFxImpacts[i].get()) {
        // The effect is moved before it is activated, so it does not appear at its old place. It
        // is switched off after half a second, ready for the next flight.
        if (endPos) fx->transform()->SetPosition(endPos->position());
        fx->SetActive(true);
        engine::Ref<engine::GameObject> ref(fx);
        tweens.DelayedCall(0.5f, [ref] {
            if (ref) ref->SetActive(false);
        }).SetTarget(this);
    }
    engine::GameObject* star = arrayLittleStars[i].get();
    // Ends the endless spin started in IEStarFlight; otherwise it would run on while the star is
    // hidden, and the next flight would add another.
    if (star) tweens.Kill(star->transform());
    // With the badge gone there is nothing to pulse, so the star is hidden at once and the sound
    // is skipped.
    if (!endPos) {
        if (star) star->SetActive(false);
        return;
    }
    engine::Ref<UIPopupUpgradeDecor> self(this);
    engine::Ref<engine::GameObject> starRef(star);
    // The badge grows to 1.2 in 0.2 seconds, then the star vanishes with a sound and the badge
    // shrinks back in 0.1. The Refs are tested again because the dialog, star or badge may
    // disappear in between.
    engine::DOScale(tweens, *endPos, 1.2f, 0.2f).OnComplete([self, starRef, endPos] {
        if (!self) return;
        if (self->m_context) self->m_context->Services.PlaySound("event:/SFXs/StarTouchDoit");
        if (starRef) starRef->SetActive(false);
        if (endPos) engine::DOScale(engine::TweenModule::Get(), *endPos, 1.0f, 0.1f);
    });
}

// Indices outside 0 to 2 give null, as does a row that no longer exists, so callers have to check
// the result.
UIPopupUpgradeDecorItem* UIPopupUpgradeDecor::Row(int index) const {
    if (index < 0 || index >= RowCount) return nullptr;
    return m_arrayItemUpgrade[static_cast<std::size_t>(index)].get();
}
std::string UIPopupUpgradeDecor::StarText() const { return m_txtStarValue ? m_txtStarValue->text() : std::string(); }
std::string UIPopupUpgradeDecor::DecorName() const { return m_txtDecorName ? m_txtDecorName->text() : std::string(); }
bool UIPopupUpgradeDecor::IsBoxChatShown() const { return m_boxChat && m_boxChat->activeSelf(); }

}  // namespace ostrivo
