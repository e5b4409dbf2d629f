/*
 * Turns a property's change notices into done and undone events for the achievements sharing the
 * condition. m_isCompleted limits each event to a real change: with a target of 5, the values 5,
 * 6, 7 raise done once, and a drop to 4 raises undone.
 */
#include "core/achievements/Operator.h"

#include "core/achievements/Property.h"

namespace ostrivo {

Operator::Operator(OperatorModel data, Property* property) {
    if (!property) return;
    m_data = std::move(data);
    m_property = property;
    m_property->OnValueChanged.Remove(this);
    m_property->OnValueChanged.Add(this, [this](Property& changed) { OnPropertyValueChanged(changed); });
}

Operator::~Operator() {
    if (m_property) m_property->OnValueChanged.Remove(this);
}

void Operator::OnPropertyValueChanged(Property& property) {
    m_currentValue = property.Value();
    if (m_currentValue >= m_data.TargetValue) {
        MarkDone();
    } else {
        MarkUndone();
    }
}

void Operator::SetOperatorCompleteCallBack(const void* owner, Handler handler) {
    if (!handler) return;
    // In solo use a later handler is dropped silently.
    if (IsSoloUse() && !OnOperatorDone.empty()) return;
    OnOperatorDone.Add(owner, std::move(handler));
}

void Operator::SetOperatorUndoneCallback(const void* owner, Handler handler) {
    if (!handler) return;
    if (IsSoloUse() && !OnOperatorUndone.empty()) return;
    OnOperatorUndone.Add(owner, std::move(handler));
}

void Operator::RemoveCallbacks(const void* owner) {
    // Repeats until Remove finds nothing more for this owner.
    while (OnOperatorDone.Remove(owner)) {
    }
    while (OnOperatorUndone.Remove(owner)) {
    }
}

void Operator::MarkDone() {
    if (m_isCompleted) return;
    // Set before raising, so handlers already see the new state.
    m_isCompleted = true;
    OnOperatorDone.Raise(*this);
}

void Operator::MarkUndone() {
    if (!m_isCompleted) return;
    m_isCompleted = false;
    OnOperatorUndone.Raise(*this);
}

void Operator::Reset() {
    // Runs first, so undone is raised before the property changes.
    MarkUndone();
    if (m_property) m_property->Reset();
}

}  // namespace ostrivo
