/*
 * Turns the conditions of one achievement record into operators obtained from the manager, and
 * unlocks the record when all of them are complete at the same time. Each operator calls back on
 * completion, and that callback recounts the whole set instead of adding to a running total. The
 * operators are held as plain pointers that this class never deletes; it only takes its callbacks
 * off them.
 */
#include "core/achievements/BoatAchievement.h"

#include <algorithm>

#include "core/achievements/BoatAchievementManager.h"
#include "core/achievements/Operator.h"

namespace ostrivo {

std::unique_ptr<BoatAchievement> BoatAchievement::CreateAchievement(std::shared_ptr<BoatAchievementDataModel> data,
                                                                    BoatAchievementManager* manager) {
    if (!data || !manager) return nullptr;
    // Uses new directly because std::make_unique cannot reach the private constructor.
    std::unique_ptr<BoatAchievement> achievement(new BoatAchievement(std::move(data), manager));
    if (!achievement->m_data->IsUnlocked) achievement->Initialize();
    return achievement;
}

BoatAchievement::BoatAchievement(std::shared_ptr<BoatAchievementDataModel> data, BoatAchievementManager* manager)
    : m_manager(manager), m_data(std::move(data)) {}

// The callbacks capture this object, so they must come off the operators before it goes away.
BoatAchievement::~BoatAchievement() { DropOperators(); }

void BoatAchievement::DropOperators() {
    for (auto& [index, op] : m_operatorsDic) op->RemoveCallbacks(this);
    m_operatorsDic.clear();
}

Operator* BoatAchievement::OperatorAt(std::size_t conditionIndex) const {
    auto it = m_operatorsDic.find(conditionIndex);
    return it == m_operatorsDic.end() ? nullptr : it->second;
}

void BoatAchievement::Initialize() {
    if (!m_data) return;
    // Lets Initialize run again without leaving the old callbacks subscribed next to the new ones.
    DropOperators();
    m_operatorsDic.reserve(5);
    m_operatorCompleted = 0;
    m_totalOperator = static_cast<int>(m_data->ListConditions.size());
    BoatAchievementManager* manager = m_manager.get();
    if (!manager) return;
    for (std::size_t i = 0; i < m_data->ListConditions.size(); ++i) {
        Operator* op = manager->AddOperator(m_data->ListConditions[i]);
        // The total already counts every condition: if the second of three is refused, only index
        // 0 is stored and at most 1 of 3 can be done.
        if (!op) break;
        op->SetOperatorCompleteCallBack(this, [this](Operator& done) { OnOperatorCompleted(done); });
        op->SetOperatorUndoneCallback(this, [this](Operator& undone) { OnOperatorUndone(undone); });
        m_operatorsDic[i] = op;
    }
}

void BoatAchievement::OnOperatorCompleted(Operator&) { TryUnlockAchievement(); }

// Nothing to adjust here, since the next completion counts all operators afresh.
void BoatAchievement::OnOperatorUndone(Operator&) {}

void BoatAchievement::TryUnlockAchievement() {
    int done = 0;
    for (int i = 0; i < m_totalOperator; ++i) {
        const Operator* op = OperatorAt(static_cast<std::size_t>(i));
        if (op && op->IsCompleted()) ++done;
    }
    m_operatorCompleted = done;
    if (done == m_totalOperator) {
        // Set before the event is raised, so handlers already see the achievement as unlocked.
        m_data->IsUnlocked = true;
        OnAchievementCompleted.Raise(*this);
    }
}

float BoatAchievement::GetCurrentProgress() const {
    if (!m_data || m_data->ListConditions.empty() || m_totalOperator <= 0) return 0.0f;
    const float share = 1.0f / static_cast<float>(m_totalOperator);
    float progress = 0.0f;
    for (int i = 0; i < m_totalOperator; ++i) {
        const Operator* op = OperatorAt(static_cast<std::size_t>(i));
        if (!op) continue;
        if (op->IsCompleted()) {
            progress += share;
        } else if (op->TargetValue() > 0) {
            // Each condition weighs the same: with two conditions, one complete and the other at 3
            // of 10, the result is 0.5 + 0.5 * 0.3 = 0.65. The check above avoids dividing by
            // zero.
            progress += share * (static_cast<float>(op->CurrentValue()) / static_cast<float>(op->TargetValue()));
        }
    }
    return progress;
}

std::string BoatAchievement::GetProgressString() const {
    long long value = 0;
    long long target = 0;
    if (m_data) {
        for (std::size_t i = 0; i < m_data->ListConditions.size(); ++i) {
            const Operator* op = OperatorAt(i);
            value += op ? op->CurrentValue() : 0;
            // Without an operator the target still comes from the record, so the total stays
            // whole.
            target += op ? op->TargetValue() : m_data->ListConditions[i].TargetValue;
        }
    }
    // Only the sums are capped: values 15 and 0 against targets of 10 each give "15/20", and 25 in
    // total gives "20/20".
    return std::to_string(std::min(value, target)) + "/" + std::to_string(target);
}

void BoatAchievement::Reset() {
    if (!m_data) return;
    m_data->IsClaimed = false;
    m_data->IsUnlocked = false;
    for (std::size_t i = 0; i < m_data->ListConditions.size(); ++i) {
        if (Operator* op = OperatorAt(i)) op->Reset();
    }
}

}  // namespace ostrivo
