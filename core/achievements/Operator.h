#pragma once
#include <string>

#include "core/achievements/AchievementEvent.h"
#include "core/achievements/OperatorModel.h"

namespace ostrivo {

class Property;

// One condition, shared by every achievement that names the same property and target. It learns
// the property's value only from the property's change notices.
class Operator {
public:
    using Handler = AchievementEvent<Operator>::Handler;

    AchievementEvent<Operator> OnOperatorDone;
    AchievementEvent<Operator> OnOperatorUndone;

    // Without a property the operator stays empty and watches nothing.
    Operator(OperatorModel data, Property* property);
    // Stops watching; the property must still be alive (the tracker drops operators first).
    ~Operator();
    Operator(const Operator&) = delete;
    Operator& operator=(const Operator&) = delete;

    const OperatorModel& Data() const { return m_data; }
    void SetData(OperatorModel data) { m_data = std::move(data); }
    const std::string& PropertyID() const { return m_data.PropertyID; }
    int TargetValue() const { return m_data.TargetValue; }
    const std::string& ID() const { return m_data.ID; }
    bool IsSoloUse() const { return m_data.IsSoloUse; }
    int CurrentValue() const { return m_currentValue; }
    bool IsCompleted() const { return m_isCompleted; }
    Property* property() const { return m_property; }

    void OnPropertyValueChanged(Property& property);
    // A solo-use condition keeps only its first done (and first undone) handler.
    void SetOperatorCompleteCallBack(const void* owner, Handler handler);
    void SetOperatorUndoneCallback(const void* owner, Handler handler);
    void RemoveCallbacks(const void* owner);
    void MarkDone();
    void MarkUndone();
    // Undone, then the property back to its initial value (every condition on it hears that).
    void Reset();

private:
    OperatorModel m_data;
    Property* m_property = nullptr;
    int m_currentValue = 0;
    bool m_isCompleted = false;
};

}  // namespace ostrivo
