/*
 * Takes arrivals from a queue and plays them into the bar one after another in a coroutine: spawn
 * an icon, place it, show it, and merge it if its twin is there. Resets, the revival and disabling
 * the bar can cut in at any wait or event, so each of them cancels the running insertion and bumps
 * a generation number. The coroutines compare that number after a wait or an event and stop if it
 * moved. The icon list can be longer than the count of taken slots while a pair is merging;
 * Compact() makes the two agree again.
 */
#include "level/matchbar/UISlotManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Templates.h"
#include "engine/storage/Preferences.h"
#include "level/GameState.h"
#include "level/MainGameControllerSeams.h"
#include "level/matchbar/UISlotManagerItem.h"

namespace ostrivo {
namespace {

using Config = EventInGameConfig;

constexpr float kWarningSeconds = 2.0f;
// Longer than MergeSeconds (0.5 against 0.4), so the neighbours close the gap after the time given
// to the merge has passed.
constexpr float kAfterMergeSeconds = 0.5f;

constexpr const char* kBoatMatchSounds[] = {"event:/SFXs/IconBoatMatch", "event:/SFXs/IconBoatMatch2",
                                            "event:/SFXs/IconBoatMatch3"};
constexpr const char* kDinoMatchSound = "event:/SFXs/FXDino/sound_DinoMatch1";

// BoomBoat and None have no picture list and give -1, so callers must test the result before using
// it as an index.
int SizeIndex(BoatType type) {
    switch (type) {
        case BoatType::Small: return 0;
        case BoatType::Medium: return 1;
        case BoatType::Big: return 2;
        default: return -1;
    }
}

int LevelIndex() { return ProfileManager::Instance()->Level(); }

void PlayEffect(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

bool Contains(const std::vector<engine::Ref<UISlotManagerItem>>& list, const UISlotManagerItem* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& r) { return r.get() == item; });
}

}  // namespace

void UISlotManager::Awake() {
    m_currentLevel = LevelIndex();
    m_hasTutorial = m_currentLevel == 0;
    if (!m_parentSlot) m_parentSlot = transform();
    engine::Templates& templates = engine::Engine::Current().templates();
    // Registers the built-in icon only under the default name and only if that name is still free;
    // a template set under another name is left alone.
    if (m_prefabsSlot == DefaultSlotTemplate && !templates.Has(DefaultSlotTemplate)) {
        templates.Register(DefaultSlotTemplate, [](engine::Transform* parent) {
            return UISlotManagerItem::CreateTemplate(DefaultSlotTemplate, parent);
        });
    }
}

void UISlotManager::OnEnable() {
    RegisterListener(this, Config::ExtendSlotIngame, &UISlotManager::ExtendSlotList);
    RegisterListener(this, Config::OnNewGameStart, &UISlotManager::OnNewGameStart);
    // Icons may have been removed while the bar was hidden, so they slide into place first. The
    // queue is started afterwards because arrivals that came in meanwhile were stored, but
    // StartQueue() does not run on an inactive bar.
    Compact();
    StartQueue();
}

void UISlotManager::OnDisable() {
    RemoveListener(this, Config::ExtendSlotIngame, &UISlotManager::ExtendSlotList);
    RemoveListener(this, Config::OnNewGameStart, &UISlotManager::OnNewGameStart);
    // Its coroutines stop with the object: the insertion must not stay marked as running. The
    // icons slide to their places when the bar shows again.
    DropMergingPair(CancelInsertion());
    // Only the list and the count are put right here; no icon is moved.
    std::erase_if(m_currentSlotData, [](const auto& r) { return !r; });
    m_countSlotShowing = static_cast<int>(m_currentSlotData.size());
}

void UISlotManager::SetParentSlot(engine::Transform* parent) { m_parentSlot = parent; }

void UISlotManager::SetButtonSlot(engine::GameObject* button, engine::GameObject* particle,
                                  engine::Animator* animButtonAdd) {
    m_buttonSlot = button;
    m_particleSlot = particle;
    m_animButtonAdd = animButtonAdd;
}

void UISlotManager::SetAnimSlotBar(engine::Animator* animator) { m_animSlotBar = animator; }

void UISlotManager::SetBoatIcons(BoatType size, std::vector<BoatIconData> icons) {
    if (const int i = SizeIndex(size); i >= 0) m_spritesTargetBoat[i] = std::move(icons);
}

void UISlotManager::SetDinoIcons(BoatType size, std::vector<DinoIconData> icons) {
    if (const int i = SizeIndex(size); i >= 0) m_spritesTargetDino[i] = std::move(icons);
}

void UISlotManager::SetSpecialIcons(std::string pirateBoat, std::string jeepCar, std::string boomBoat,
                                    std::string boomDino) {
    m_spritePirateBoat = std::move(pirateBoat);
    m_spriteJeepCar = std::move(jeepCar);
    m_spriteBoomBoat = std::move(boomBoat);
    m_spriteBoomDino = std::move(boomDino);
}

void UISlotManager::AddSlotToList(const BoatFlyToTarget& dataBoatIn) {
    m_queueSlot.push_back(dataBoatIn);
    StartQueue();
}

std::vector<BoatFlyToTarget> UISlotManager::GetListQueueSlot() const {
    std::vector<BoatFlyToTarget> out;
    for (const auto& item : m_currentSlotData) {
        if (!item) continue;
        BoatFlyToTarget record;
        record.BoatData.BoatID = item->SlotData.BoatID;
        out.push_back(record);
    }
    return out;
}

// Counts list entries, so both icons of a merging pair count. With four icons in a five-slot bar
// and a twin just inserted, this gives 5 - 5 = 0 while m_countSlotShowing is still 4.
int UISlotManager::GetFreeSlot() const { return m_maxSlotValue - static_cast<int>(m_currentSlotData.size()); }

bool UISlotManager::IsFullSlot() const { return GetFreeSlot() == 0; }

BoatTargetDataModel UISlotManager::GetRandomBoatSlot() const {
    if (m_currentSlotData.empty()) return {};
    const auto& item = m_currentSlotData[engine::Random::Range(0, static_cast<int>(m_currentSlotData.size()))];
    // An entry whose icon is gone can still be in the list until the next clean-up, hence the
    // empty record here too.
    return item ? item->SlotData : BoatTargetDataModel{};
}

std::vector<UISlotManagerItem*> UISlotManager::CurrentSlotData() const {
    std::vector<UISlotManagerItem*> out;
    for (const auto& item : m_currentSlotData) {
        if (item) out.push_back(item.get());
    }
    return out;
}

bool UISlotManager::IsDino() const { return m_isDino2D; }

void UISlotManager::OnNewGameStart(const std::any&) { m_isDino2D = ProfileManager::Instance()->IsUseSpine2D(); }

void UISlotManager::ExtendSlotList(const std::any& sender) {
    if (!sender.has_value()) {
        // A fresh start: nothing of the last attempt may arrive in the new one.
        CancelInsertion();
        for (auto& item : m_currentSlotData) Drop(item.get());
        for (auto& item : m_leavingSlots) Drop(item.get());
        m_currentSlotData.clear();
        m_leavingSlots.clear();
        m_queueSlot.clear();
        m_countSlotShowing = 0;
        m_maxSlotValue = BaseSlotCount;
        m_currentLevel = LevelIndex();
        // The sixth slot is locked again: its add button is back in it.
        if (m_buttonSlot) m_buttonSlot->SetActive(true);
        return;
    }
    const int value = PayloadOr<int>(sender, 1);
    if (value == -3) {
        // The revival: the level controller put the boats of the last three icons back on the board.
        const auto merging = CancelInsertion();
        const std::size_t n = std::min<std::size_t>(3, m_currentSlotData.size());
        for (std::size_t i = 0; i < n; ++i) {
            Drop(m_currentSlotData.back().get());
            m_currentSlotData.pop_back();
        }
        DropMergingPair(merging);
        Compact();
        // The revival does not change the number of slots, so with the sixth slot open its button
        // has to stay hidden.
        if (m_maxSlotValue == MaxSlotCount) HideAddButton();
        StartQueue();
        return;
    }
    if (m_animButtonAdd) m_animButtonAdd->SetBool(OstrivoConfig::Action, false);
    // Five slots become six; a further request at six changes nothing.
    if (m_maxSlotValue <= BaseSlotCount) {
        m_maxSlotValue += 1;
        HideAddButton();
    }
}

// Besides choosing the picture, the first pirate ever shown triggers its tutorial text. Without
// preferences the text is skipped and the picture is still returned.
std::string UISlotManager::ParseDataToSprite(const BoatTargetDataModel& data) {
    if (data.BoatColor < 0) {
        if (engine::Preferences* prefs = SaveSetting::Prefs();
            prefs && KSPlayerPrefsDefine::GetInt(*prefs, KSPlayerPrefsDefine::IS_SHOW_PITATE_BOAT_TIME_IN_SLOT) == 0) {
            // The flag is stored before the events go out, so a listener that leads back here does
            // not start the tutorial again.
            prefs->SetInt(KSPlayerPrefsDefine::IS_SHOW_PITATE_BOAT_TIME_IN_SLOT, 1);
            PostEvent(this, Config::ChangeTutorialPos);
            PostEvent(this, Config::ChangeContentTutorial,
                      std::string(IsDino() ? OstrivoConfig::TextJeepCar : OstrivoConfig::TextPirateBoat));
        }
        return IsDino() ? m_spriteJeepCar : m_spritePirateBoat;
    }
    // Has to come before the size lookup, which gives -1 for a BoomBoat and would end in an empty
    // name.
    if (data.BoatType == BoatType::BoomBoat) return IsDino() ? m_spriteBoomDino : m_spriteBoomBoat;
    const int size = SizeIndex(data.BoatType);
    if (size < 0) return {};
    if (IsDino()) {
        const auto& list = m_spritesTargetDino[size];
        return data.BoatColor < static_cast<int>(list.size()) ? list[data.BoatColor].sprite : std::string();
    }
    const auto& list = m_spritesTargetBoat[size];
    // A colour number beyond the loaded list gives an empty name instead of a read past its end.
    return data.BoatColor < static_cast<int>(list.size()) ? list[data.BoatColor].sprite : std::string();
}

// The result points into m_spritesTargetDino, so it must not be kept across a SetDinoIcons() call
// for the same size. Null means the plain picture is used.
const DinoIconData* UISlotManager::ParseDataToSpineAsset(const BoatTargetDataModel& data) const {
    if (!IsDino() || data.BoatColor < 0) return nullptr;
    const int size = SizeIndex(data.BoatType);
    if (size < 0) return nullptr;
    const auto& list = m_spritesTargetDino[size];
    return data.BoatColor < static_cast<int>(list.size()) ? &list[data.BoatColor] : nullptr;
}

int UISlotManager::GetCoupleId(const BoatTargetDataModel& data) {
    if (data.BoatColor < 0) return -2;
    for (std::size_t i = 0; i < m_currentSlotData.size(); ++i) {
        const auto& item = m_currentSlotData[i];
        if (!item || !IsTwin(item->SlotData, data)) continue;
        // A matched BoomBoat asks for the end test at once, before its merge is played. Listeners
        // may reset the bar during this event, so the caller checks the generation before it uses
        // the returned index.
        if (data.BoatType == BoatType::BoomBoat) PostEvent(this, Config::CheckEndGame);
        return static_cast<int>(i);
    }
    return -2;
}

void UISlotManager::StartQueue() {
    // One coroutine at most works on the queue. Calls made while it runs can return at once,
    // because its loop also picks up records added later.
    if (m_isSlotExcuting || m_queueSlot.empty() || !isActiveAndEnabled()) return;
    m_isSlotExcuting = true;
    m_insertRoutine = StartCoroutine(RunQueue(m_insertGeneration));
}

engine::Coroutine UISlotManager::RunQueue(int generation) {
    bool inserted = false;
    while (generation == m_insertGeneration && !m_queueSlot.empty()) {
        BoatFlyToTarget record = m_queueSlot.front();
        m_queueSlot.pop_front();
        // Holds the outcome of the latest record alone: if the last one is dropped or fails, no
        // end test is posted below.
        inserted = false;
        // The level is decided: the arrival is dropped without a word.
        if (LevelGameState::Get() == GameState::Ended) continue;
        try {
            co_await InsertSlot(record, generation);
            inserted = true;
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("match bar: an insertion failed: ") + e.what());
            // A failed insertion may have left its icon in the list without a matching count.
            // Compact() takes the count from the list again, and the loop goes on with the next
            // record. After a cancel this state belongs to someone else and is not touched.
            if (generation == m_insertGeneration) {
                m_insertingItem.Reset();
                m_insertingTwin.Reset();
                Compact();
            }
        }
    }
    // CancelInsertion() has already cleared the flag and the handle, and a newer run may have set
    // them again, so a cancelled run leaves them alone.
    if (generation != m_insertGeneration) co_return;
    m_isSlotExcuting = false;
    m_insertRoutine = {};
    // Posted after the running flag is cleared, so a listener that adds another boat can start the
    // queue again.
    if (inserted) PostEvent(this, Config::CheckEndGame);
}

// The record is taken by value because the coroutine outlives the call. Until the icon is in
// m_currentSlotData this function must return it to the pool itself; from then on the list owns
// the clean-up, and a cancelled run simply ends.
engine::Coroutine UISlotManager::InsertSlot(BoatFlyToTarget record, int generation) {
    engine::GameObject* go = engine::Engine::Current().pool().Spawn(m_prefabsSlot, SlotCategory, m_parentSlot.get());
    if (!go) throw std::runtime_error("no icon template '" + m_prefabsSlot + "'");
    auto* item = go->GetComponent<UISlotManagerItem>();
    if (!item) {
        engine::Engine::Current().pool().Despawn(go);
        throw std::runtime_error("icon template '" + m_prefabsSlot + "' has no UISlotManagerItem");
    }
    // The pool may hand out an icon that is still listed as leaving. It is struck from that list,
    // or a later fresh start would drop it through both lists.
    std::erase_if(m_leavingSlots, [item](const auto& r) { return !r || r.get() == item; });
    go->transform()->SetLocalScale({1, 1, 1});
    item->SlotData = record.BoatData;

    const int twin = GetCoupleId(item->SlotData);
    if (generation != m_insertGeneration) {
        item->ReturnToPool();
        co_return;
    }
    m_insertingItem = item;
    int index = 0;
    // A twin goes right behind its partner and the icons after it move up one. With A B C in the
    // bar, a second A gets index 1 and the list becomes A A B C, while the count of taken slots
    // stays 3.
    if (twin >= 0) {
        index = twin + 1;
        for (std::size_t i = index; i < m_currentSlotData.size(); ++i) {
            if (m_currentSlotData[i]) m_currentSlotData[i]->ChangePosition(+1);
        }
        m_currentSlotData.insert(m_currentSlotData.begin() + index, engine::Ref<UISlotManagerItem>(item));
        m_insertingTwin = m_currentSlotData[twin];
        item->AddItemToSlot(index);
    } else {
        index = static_cast<int>(m_currentSlotData.size());
        m_currentSlotData.emplace_back(item);
        item->AddItemToSlot(m_countSlotShowing);
        ++m_countSlotShowing;
        // Only a lone arrival can fill the bar. With four of five slots taken a twin still fits,
        // because it takes no slot.
        if (m_countSlotShowing >= m_maxSlotValue) {
            PostEvent(this, Config::LockAllBoatMove);
            // A listener may have reset the bar during the event. The same test follows the other
            // events below, as the icon may no longer be in the bar.
            if (generation != m_insertGeneration) co_return;
            PostEvent(this, Config::OnPopupEndGameOpen, 0);
            if (generation != m_insertGeneration) co_return;
        }
        WarnNearlyFull();
        if (generation != m_insertGeneration) co_return;
    }

    const bool tollgrove = GameManager::Instance()->RemoteConfigData().IsUseTollgroveFolow;
    // The remote flag moves the tip from levels 0 to 3 to levels 3 and 4.
    const bool twoBoatTip = tollgrove ? (m_currentLevel == 3 || m_currentLevel == 4) : (m_currentLevel >= 0 && m_currentLevel <= 3);
    if (twoBoatTip && m_countSlotShowing == 2) {
        PostEvent(this, Config::ChangeContentTutorial, std::string(OstrivoConfig::TextTwoBoat));
        if (generation != m_insertGeneration) co_return;
    }

    const std::string sprite = ParseDataToSprite(item->SlotData);
    if (generation != m_insertGeneration) co_return;
    const DinoIconData* figure = ParseDataToSpineAsset(item->SlotData);
    // The animated figure needs the profile setting, the remote switch and a figure with skeleton
    // data; if one is lacking, the plain picture is shown.
    const bool figureMode = ProfileManager::Instance()->IsUseSpine2D() &&
                            GameManager::Instance()->RemoteConfigData().UseSpineIconInGame && figure &&
                            !figure->spineAsset.empty();
    const float showSeconds = figureMode ? item->ShowSlot(sprite, true, figure->spineAsset, figure->skinName)
                                         : item->ShowSlot(sprite, false, {}, {});
    // The icon itself reports how long its entrance takes, and a merge does not start before that.
    co_await engine::WaitForSeconds(showSeconds);
    if (generation != m_insertGeneration) co_return;

    if (twin >= 0) {
        // The index is still right after this wait: insertions run one at a time, and a reset
        // would have changed the generation.
        co_await MergeTwoSlot(index, MergeSeconds);
        if (generation != m_insertGeneration) co_return;
        // The icons behind the pair close a gap of two places. In A A B C, B and C move from 2 and
        // 3 to 0 and 1.
        for (std::size_t i = index + 1; i < m_currentSlotData.size(); ++i) {
            if (m_currentSlotData[i]) m_currentSlotData[i]->ChangePosition(-2);
        }
        // The pair leaves the bar's list but is remembered here, so that a fresh start can still
        // return both icons.
        m_leavingSlots.push_back(m_currentSlotData[index - 1]);
        m_leavingSlots.push_back(m_currentSlotData[index]);
        m_currentSlotData.erase(m_currentSlotData.begin() + (index - 1), m_currentSlotData.begin() + index + 1);
        // Down by one for two icons, since the twin was never counted.
        --m_countSlotShowing;
    }
    m_insertingItem.Reset();
    m_insertingTwin.Reset();
}

engine::Coroutine UISlotManager::MergeTwoSlot(int k, float timeMerge) {
    if (m_currentSlotData.empty()) co_await engine::NextFrame();
    const int generation = m_insertGeneration;
    if (k < 1 || k >= static_cast<int>(m_currentSlotData.size())) co_return;
    LevelSeams::Services().PlaySound(IsDino() ? kDinoMatchSound : kBoatMatchSounds[engine::Random::Range(0, 3)]);
    UISlotManagerItem* base = m_currentSlotData[k].get();
    UISlotManagerItem* partner = m_currentSlotData[k - 1].get();
    if (partner) partner->MergeItemToCouple(false, timeMerge, base, IsDino());
    if (base) base->MergeItemToCouple(true, timeMerge, base, IsDino());
    co_await engine::WaitForSeconds(kAfterMergeSeconds);
    if (generation != m_insertGeneration) co_return;
    // The match text is shown once, after the first merge, and only if the bar woke at level 0.
    if (m_hasTutorial) {
        m_hasTutorial = false;
        PostEvent(this, Config::ChangeContentTutorial, std::string(OstrivoConfig::TextMatch));
    }
}

// Takes a Ref by value and tests it again after the wait, because the animator may be destroyed in
// the meantime.
engine::Coroutine UISlotManager::ActionFor(engine::Ref<engine::Animator> animator, float seconds) {
    if (animator) animator->SetBool(OstrivoConfig::Action, true);
    co_await engine::WaitForSeconds(seconds);
    if (animator) animator->SetBool(OstrivoConfig::Action, false);
}

void UISlotManager::WarnNearlyFull() {
    // The first match wins: four taken always beats the bar, even when a five-slot bar has one
    // slot left. The add button therefore beats at five of six, and the last case covers five of
    // five or six of six.
    if (m_countSlotShowing == 4) {
        StartCoroutine(ActionFor(m_animSlotBar, kWarningSeconds));
        LevelSeams::Services().OnTriggerVibration();
        if (m_currentLevel >= 5 && m_currentLevel <= 9) {
            PostEvent(this, Config::ChangeContentTutorial, std::string(OstrivoConfig::TextStack4));
        }
    } else if (m_maxSlotValue == m_countSlotShowing + 1) {
        StartCoroutine(ActionFor(m_animButtonAdd, kWarningSeconds));
        LevelSeams::Services().OnTriggerVibration();
    } else if (m_countSlotShowing >= m_maxSlotValue) {
        StartCoroutine(ActionFor(m_animSlotBar, kWarningSeconds));
        LevelSeams::Services().OnTriggerVibration();
    }
}

// Safe to call from a listener of the insertion's own events: the frame that posted the event is
// still on the stack, and the new generation makes it stop when control comes back. The pair is
// copied first because the members are reset here. The icon stays in the bar's list, so the caller
// decides what becomes of it.
UISlotManager::MergingPair UISlotManager::CancelInsertion() {
    MergingPair pair{m_insertingItem, m_insertingTwin};
    ++m_insertGeneration;
    if (m_insertRoutine) StopCoroutine(m_insertRoutine);
    m_insertRoutine = {};
    m_isSlotExcuting = false;
    m_insertingItem.Reset();
    m_insertingTwin.Reset();
    return pair;
}

void UISlotManager::DropMergingPair(const MergingPair& pair) {
    // Still both in the bar: they leave as their merge would have made them.
    if (!pair.item || !pair.twin) return;
    if (!Contains(m_currentSlotData, pair.item.get()) || !Contains(m_currentSlotData, pair.twin.get())) return;
    std::erase_if(m_currentSlotData, [&](const auto& r) { return r == pair.item || r == pair.twin; });
    Drop(pair.item.get());
    Drop(pair.twin.get());
}

void UISlotManager::Compact() {
    std::erase_if(m_currentSlotData, [](const auto& r) { return !r; });
    for (std::size_t i = 0; i < m_currentSlotData.size(); ++i) {
        UISlotManagerItem* item = m_currentSlotData[i].get();
        // ChangePosition() takes a step, not a place. Icons at slots 0, 2 and 3 get no call, -1
        // and -1.
        if (item->ItemIndex() != static_cast<int>(i)) item->ChangePosition(static_cast<int>(i) - item->ItemIndex());
    }
    m_countSlotShowing = static_cast<int>(m_currentSlotData.size());
}

// Accepts null, because callers pass on whatever a Ref still holds.
void UISlotManager::Drop(UISlotManagerItem* item) {
    if (item) item->ReturnToPool();
}

void UISlotManager::HideAddButton() {
    if (m_buttonSlot) m_buttonSlot->SetActive(false);
    PlayEffect(m_particleSlot.get());
}

}  // namespace ostrivo
