#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/achievements/AchievementEvent.h"
#include "core/achievements/BoatAchievementDataModel.h"
#include "engine/runtime/Object.h"

namespace ostrivo {

class BoatAchievementManager;
class Operator;

// An achievement or daily quest: unlocked when all its conditions are done at once.
class BoatAchievement {
public:
    AchievementEvent<BoatAchievement> OnAchievementCompleted;

    // Nothing without a record or a live manager. An achievement whose record is still locked is
    // set up at once; the tracker registers it afterwards.
    static std::unique_ptr<BoatAchievement> CreateAchievement(std::shared_ptr<BoatAchievementDataModel> data,
                                                              BoatAchievementManager* manager);
    ~BoatAchievement();
    BoatAchievement(const BoatAchievement&) = delete;
    BoatAchievement& operator=(const BoatAchievement&) = delete;

    const std::shared_ptr<BoatAchievementDataModel>& Data() const { return m_data; }
    void SetData(std::shared_ptr<BoatAchievementDataModel> data) { m_data = std::move(data); }
    const std::string& ID() const { return m_data->ID; }
    const std::string& DisplayName() const { return m_data->Title; }
    const std::string& Description() const { return m_data->Description; }
    bool IsUnlocked() const { return m_data->IsUnlocked; }
    int NumOperatorCompleted() const { return m_operatorCompleted; }
    int TotalOperator() const { return m_totalOperator; }
    // The condition's operator, or null when it did not register.
    Operator* OperatorAt(std::size_t conditionIndex) const;

    // Registers the conditions in order with the manager; a condition the manager refuses stops
    // the set-up, and that achievement can never unlock.
    void Initialize();
    void OnOperatorCompleted(Operator& op);
    // An unlocked achievement stays unlocked until it is reset.
    void OnOperatorUndone(Operator& op);
    // Unlocks (and tells again) every time all conditions are done.
    void TryUnlockAchievement();
    // 0..1 over the conditions; an unregistered condition counts 0.
    float GetCurrentProgress() const;
    // "min(sum of values, sum of targets)/sum of targets".
    std::string GetProgressString() const;
    // Locked and unclaimed again, and the properties of its conditions back to their initial values.
    void Reset();

private:
    BoatAchievement(std::shared_ptr<BoatAchievementDataModel> data, BoatAchievementManager* manager);
    void DropOperators();

    engine::Ref<BoatAchievementManager> m_manager;
    std::shared_ptr<BoatAchievementDataModel> m_data;
    std::unordered_map<std::size_t, Operator*> m_operatorsDic;  // by condition index in ListConditions
    int m_totalOperator = 0;
    int m_operatorCompleted = 0;
};

}  // namespace ostrivo
