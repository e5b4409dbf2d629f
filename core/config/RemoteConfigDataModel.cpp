/*
 * Builds a table of the remote-configuration fields from the macro list that also declares the
 * members, so other code can find a field by name and read or write it through its get and set
 * functions. A start-up step can also replace some thresholds in place.
 */
#include "core/config/RemoteConfigDataModel.h"

#include <array>

namespace ostrivo {
namespace {

// Declared without a body, so a field type outside the four below fails the build.
template <class T>
constexpr RemoteConfigFieldType TypeOf();
template <>
constexpr RemoteConfigFieldType TypeOf<bool>() { return RemoteConfigFieldType::Bool; }
template <>
constexpr RemoteConfigFieldType TypeOf<int>() { return RemoteConfigFieldType::Int; }
template <>
constexpr RemoteConfigFieldType TypeOf<float>() { return RemoteConfigFieldType::Float; }
template <>
constexpr RemoteConfigFieldType TypeOf<std::string>() { return RemoteConfigFieldType::String; }

// The lambdas capture nothing, so they convert to plain function pointers. std::get_if matches the
// held type exactly: an int 5 offered to the float ContinueTimeClose is refused, not converted.
#define OSTRIVO_REMOTE_CONFIG_ENTRY(type, name, value)                                                 \
    RemoteConfigField{#name, TypeOf<type>(),                                                           \
                      [](const RemoteConfigDataModel& r) -> RemoteConfigValue { return r.name; },      \
                      [](RemoteConfigDataModel& r, const RemoteConfigValue& v) {                       \
                          if (const type* typed = std::get_if<type>(&v)) {                             \
                              r.name = *typed;                                                         \
                              return true;                                                             \
                          }                                                                            \
                          return false;                                                                \
                      }},

const std::array kFieldTable{OSTRIVO_REMOTE_CONFIG_FIELDS(OSTRIVO_REMOTE_CONFIG_ENTRY)};
#undef OSTRIVO_REMOTE_CONFIG_ENTRY

static_assert(kFieldTable.size() == std::tuple_size_v<decltype(RemoteConfigDataModel::Fields)>);

}  // namespace

std::span<const RemoteConfigField> RemoteConfigDataModel::FieldTable() { return kFieldTable; }

const RemoteConfigField* RemoteConfigDataModel::FindField(std::string_view name) {
    // The match is exact, case included, and the pointer returned leads into the static table, so
    // callers must not free it.
    for (const RemoteConfigField& field : kFieldTable) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

void RemoteConfigDataModel::ApplyStartupOverride() {
    // The flag defaults to true, so an untouched record is changed as well: DailyRewardLevelShow
    // goes from 3 to 20.
    if (!IsUseTollgroveFolow) return;
    TenLevelFirstType = 9;
    MinLevelToShowTutorial = 6;
    LevelShowTutWay = 9;
    LevelShowMissionHome = 16;
    DailyRewardLevelShow = 20;
}

}  // namespace ostrivo
