#pragma once
#include <memory>
#include <string>

#include "core/achievements/AchievementEvent.h"
#include "core/achievements/PropertyModel.h"

namespace ostrivo {

// A named counter that game code raises ("complete_level", "use_cell", ...). It wraps its table
// record, so the table list always shows the live value.
class Property {
public:
    AchievementEvent<Property> OnValueChanged;

    // Wraps the record without copying it (a missing one becomes an empty record).
    explicit Property(std::shared_ptr<PropertyModel> data);
    // A new daily record with that id and reset value, then `value` set.
    Property(std::string id, int initialValue, int value);
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    const std::shared_ptr<PropertyModel>& Data() const { return m_Data; }
    void SetData(std::shared_ptr<PropertyModel> data);
    const std::string& ID() const { return m_Data->ID; }
    void SetID(std::string id) { m_Data->ID = std::move(id); }
    int InitialValue() const { return m_Data->InitValue; }
    void SetInitialValue(int value) { m_Data->InitValue = value; }
    int Value() const { return m_Data->CurrentValue; }
    // Stores the value and tells the watchers every time, also when it is unchanged.
    void SetValue(int value);
    // Back to the initial value (which tells the watchers).
    void Reset();

private:
    std::shared_ptr<PropertyModel> m_Data;
};

}  // namespace ostrivo
