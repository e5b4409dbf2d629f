/*
 * Keeps a counter's live value in a shared record, so other holders of the record see it change,
 * and raises an event on each SetValue.
 */
#include "core/achievements/Property.h"

namespace ostrivo {

Property::Property(std::shared_ptr<PropertyModel> data)
    : m_Data(data ? std::move(data) : std::make_shared<PropertyModel>()) {}

Property::Property(std::string id, int initialValue, int value) : m_Data(std::make_shared<PropertyModel>()) {
    m_Data->ID = std::move(id);
    m_Data->InitValue = initialValue;
    m_Data->Tag = AchievementTag::Daily;
    SetValue(value);
}

// Swaps records without raising the event; null is ignored, so m_Data stays non-null.
void Property::SetData(std::shared_ptr<PropertyModel> data) {
    if (data) m_Data = std::move(data);
}

void Property::SetValue(int value) {
    m_Data->CurrentValue = value;
    OnValueChanged.Raise(*this);
}

void Property::Reset() { SetValue(InitialValue()); }

}  // namespace ostrivo
