#pragma once
#include <any>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "level/matchbar/BoatFlyToTarget.h"
#include "level/matchbar/IconData.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace ostrivo {

class UISlotManagerItem;

// The match bar: every boat that leaves the board arrives here as an icon, one at a time. A twin
// slides in next to its partner and the two vanish; any other icon takes the next free slot, and
// a full bar loses the level. When no icon is waiting any more the bar asks for the win test.
class UISlotManager : public engine::Component {
public:
    static constexpr int BaseSlotCount = 5;
    static constexpr int MaxSlotCount = 6;
    static constexpr float MergeSeconds = 0.4f;
    static constexpr const char* SlotCategory = "UISlot";
    static constexpr const char* DefaultSlotTemplate = "UISlotManagerItem";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Scene data: the bar's size at the first level of a scene visit, the icon template and holder,
    // the add-slot button with its effect and animator, the bar's animator, and the pictures.
    void SetMaxSlotValue(int value) { m_maxSlotValue = value; }
    void SetSlotTemplate(std::string templateName) { m_prefabsSlot = std::move(templateName); }
    void SetParentSlot(engine::Transform* parent);
    void SetButtonSlot(engine::GameObject* button, engine::GameObject* particle, engine::Animator* animButtonAdd);
    void SetAnimSlotBar(engine::Animator* animator);
    // Indexed by colour number 0 to 11.
    void SetBoatIcons(BoatType size, std::vector<BoatIconData> icons);
    void SetDinoIcons(BoatType size, std::vector<DinoIconData> icons);
    void SetSpecialIcons(std::string pirateBoat, std::string jeepCar, std::string boomBoat, std::string boomDino);

    // An arrival from the level controller.
    void AddSlotToList(const BoatFlyToTarget& dataBoatIn);
    // One record per icon in bar order, carrying only the order number.
    std::vector<BoatFlyToTarget> GetListQueueSlot() const;
    int GetFreeSlot() const;
    bool IsFullSlot() const;
    // A uniformly chosen icon's data; an empty record for an empty bar.
    BoatTargetDataModel GetRandomBoatSlot() const;
    // "extendslotingame": empty = a fresh start (5 slots, empty bar and queue); -3 = the last three
    // icons go; anything else = one more slot, at most 6.
    void ExtendSlotList(const std::any& sender);
    void OnNewGameStart(const std::any& sender);

    // The picture and animated figure of a record.
    std::string ParseDataToSprite(const BoatTargetDataModel& data);
    const DinoIconData* ParseDataToSpineAsset(const BoatTargetDataModel& data) const;

    // What the bar holds.
    int MaxSlotValue() const { return m_maxSlotValue; }
    std::vector<UISlotManagerItem*> CurrentSlotData() const;
    int CountSlotShowing() const { return m_countSlotShowing; }
    bool IsSlotExcuting() const { return m_isSlotExcuting; }
    std::size_t QueueCount() const { return m_queueSlot.size(); }

private:
    // Index of the first icon with the same size and colour number; -2 for none or a pirate.
    int GetCoupleId(const BoatTargetDataModel& data);
    engine::Coroutine RunQueue(int generation);
    engine::Coroutine InsertSlot(BoatFlyToTarget record, int generation);
    engine::Coroutine MergeTwoSlot(int k, float timeMerge);
    engine::Coroutine ActionFor(engine::Ref<engine::Animator> animator, float seconds);
    void StartQueue();
    struct MergingPair {
        engine::Ref<UISlotManagerItem> item;
        engine::Ref<UISlotManagerItem> twin;
    };
    // Stops a running insertion; returns the icon it was inserting and that icon's twin.
    MergingPair CancelInsertion();
    void DropMergingPair(const MergingPair& pair);
    // Every icon slides to the slot of its place in the list; the occupied count follows the list.
    void Compact();
    void Drop(UISlotManagerItem* item);
    void HideAddButton();
    void WarnNearlyFull();
    bool IsDino() const;

    int m_maxSlotValue = BaseSlotCount;
    std::vector<engine::Ref<UISlotManagerItem>> m_currentSlotData;
    std::vector<engine::Ref<UISlotManagerItem>> m_leavingSlots;  // merged, on their way back to the pool
    std::deque<BoatFlyToTarget> m_queueSlot;
    int m_countSlotShowing = 0;
    bool m_isSlotExcuting = false;
    bool m_hasTutorial = false;
    int m_currentLevel = 0;
    bool m_isDino2D = false;

    // The running insertion: bumped by every reset, so a stopped insertion touches nothing more.
    int m_insertGeneration = 0;
    engine::CoroutineHandle m_insertRoutine;
    engine::Ref<UISlotManagerItem> m_insertingItem;
    engine::Ref<UISlotManagerItem> m_insertingTwin;

    std::string m_prefabsSlot = DefaultSlotTemplate;
    engine::Ref<engine::Transform> m_parentSlot;
    engine::Ref<engine::GameObject> m_buttonSlot;
    engine::Ref<engine::GameObject> m_particleSlot;
    engine::Ref<engine::Animator> m_animButtonAdd;
    engine::Ref<engine::Animator> m_animSlotBar;

    std::array<std::vector<BoatIconData>, 3> m_spritesTargetBoat;  // Small, Medium, Big
    std::array<std::vector<DinoIconData>, 3> m_spritesTargetDino;
    std::string m_spritePirateBoat;
    std::string m_spriteJeepCar;
    std::string m_spriteBoomBoat;
    std::string m_spriteBoomDino;
};

}  // namespace ostrivo
