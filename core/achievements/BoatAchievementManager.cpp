/*
 * Turns two resource tables into live properties, shared conditions and achievements, and writes
 * their state back to the profile as text. A logged amount goes to a Property, whose change notice
 * reaches the operators watching it; a completed achievement reports back here and is passed on
 * through OnAchievementUnlocked. Initialize has to come first, because logging to an unregistered
 * property does nothing. The maps own the objects, the id vectors keep the order of registration,
 * and the tag maps hold plain pointers into the owning maps, so all of them are filled and emptied
 * together.
 */
#include "core/achievements/BoatAchievementManager.h"

#include <algorithm>
#include <set>

#include "core/achievements/AchievementID.h"
#include "core/achievements/BoatAchievement.h"
#include "core/achievements/BoatAchievementDataModel.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/achievements/Operator.h"
#include "core/profile/ProfileManager.h"
#include "core/achievements/Property.h"
#include "core/achievements/PropertyModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"

namespace ostrivo {
namespace {

constexpr const char* kLog = "[Achievement] ";

// The table at `path` as a record; false (after an error naming it) when missing or unreadable.
template <class R>
bool ReadTable(const std::string& path, R& record) {
    // Both callers ignore the result and go on with the record they passed, so a missing table
    // gives an empty list and start-up continues.
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error(std::string(kLog) + "the table \"" + path + "\" is missing; it is taken as empty");
        return false;
    }
    if (!engine::FromJsonText(*text, record)) {
        engine::Log::Error(std::string(kLog) + "the table \"" + path + "\" is not a JSON object; it is taken as empty");
        return false;
    }
    return true;
}

// The records must not be null. They are copied into a list struct because the JSON text is made
// from a record with Fields, not from a vector of pointers.
std::string PropertiesText(const BoatAchievementManager::PropertyRecordList& records) {
    PropertyModelList list;
    list.ListProperty.reserve(records.size());
    for (const auto& record : records) list.ListProperty.push_back(*record);
    return engine::ToJsonText(list);
}

}  // namespace

BoatAchievementManager::BoatAchievementManager() = default;

BoatAchievementManager::~BoatAchievementManager() {
    // Achievements leave their conditions, conditions leave their properties.
    m_achievementsDic.clear();
    m_operatorsDic.clear();
    m_Properties.clear();
}

void BoatAchievementManager::Initialize() {
    if (m_isInit) return;
    // Set before the work starts, so a second call returns at once, even one made by a handler
    // that runs during the replay below.
    m_isInit = true;
    // The order matters. Both tables are read before they are checked against each other, and the
    // registry is emptied before it is filled. Properties are registered before achievements
    // because AddOperator returns null for an unknown property. Values are replayed once the
    // achievements are there to react, and the daily check comes last, since an earlier reset
    // would be overwritten by the replay.
    LoadAchievementData(AchievementTablePath);
    LoadPropertyDataFromJSON(PropertyTablePath);
    ReportTableErrors();
    InitializeVariable();
    InitializeProperties(m_listProperties);
    InitializeAchievements(m_listAchievements);
    RestoreAchievementsUserData();
    CheckDailyAchievement();
}

void BoatAchievementManager::LoadAchievementData(const std::string& resourcePath) {
    BoatAchievementModelList table;
    ReadTable(resourcePath, table);
    m_listAchievements.clear();
    m_listAchievements.reserve(table.ListAchievements.size());
    for (BoatAchievementDataModel& record : table.ListAchievements) {
        m_listAchievements.push_back(std::make_shared<BoatAchievementDataModel>(std::move(record)));
    }

    ProfileManager& profile = *ProfileManager::Instance();
    if (profile.AchievementUserValue().empty()) {
        // A profile without achievement text gets one built from the table, so the parse below has
        // something to read and RestoreAchievementsUserData does not stop for lack of it.
        profile.SetAchievementUserValue(engine::ToJsonText(GetAchievemenetUserData(m_listAchievements)));
    }
    AchievementUserModelList saved;
    if (!engine::FromJsonText(profile.AchievementUserValue(), saved)) {
        engine::Log::Warning(std::string(kLog) + "the saved achievement states do not parse; the table's are kept");
        // Discards whatever was filled in before the parse failed, so no partial state is laid
        // over the table.
        saved.ListAchievements.clear();
    }
    for (const auto& record : m_listAchievements) {
        // The first saved entry with the same ID wins. A table row that the save does not know,
        // such as a newly added achievement, keeps the table's IsClaimed.
        auto it = std::find_if(saved.ListAchievements.begin(), saved.ListAchievements.end(),
                               [&](const AchievementUserModel& entry) { return entry.ID == record->ID; });
        if (it != saved.ListAchievements.end()) record->Copy(*it);
    }
    // Only claims survive a restart; the unlocks come back with the replay of the saved values.
    for (const auto& record : m_listAchievements) record->IsUnlocked = false;
}

void BoatAchievementManager::LoadPropertyDataFromJSON(const std::string& resourcePath) {
    PropertyModelList table;
    ReadTable(resourcePath, table);
    m_listProperties.clear();
    m_listProperties.reserve(table.ListProperty.size());
    for (PropertyModel& record : table.ListProperty) {
        m_listProperties.push_back(std::make_shared<PropertyModel>(std::move(record)));
    }
}

// Only logs and changes nothing: a faulty row stays in its list, and the registration steps decide
// what becomes of it. Property ids are collected first because every condition is looked up in
// that set.
void BoatAchievementManager::ReportTableErrors() const {
    std::set<std::string> propertyIds;
    for (const auto& property : m_listProperties) {
        // insert reports false in second when the id is already in the set, which is how a
        // repeated row shows up.
        if (!propertyIds.insert(property->ID).second) {
            engine::Log::Error(std::string(kLog) + "property \"" + property->ID + "\" is listed twice; the first row is used");
        }
    }
    std::set<std::string> achievementIds;
    for (const auto& record : m_listAchievements) {
        const std::string where = std::string(kLog) + "achievement \"" + record->ID + "\": ";
        if (!achievementIds.insert(record->ID).second) {
            engine::Log::Error(where + "the id is listed twice; the first row is used");
        }
        if (record->ListConditions.empty()) engine::Log::Error(where + "it has no condition");
        for (const OperatorModel& condition : record->ListConditions) {
            if (!propertyIds.count(condition.PropertyID)) {
                engine::Log::Error(where + "the condition on \"" + condition.PropertyID +
                                   "\" names no property; the achievement cannot be completed");
            }
            // A condition is done when value >= target, so a target of 0 would already be met by a
            // property at 0.
            if (condition.TargetValue <= 0) {
                engine::Log::Error(where + "the condition on \"" + condition.PropertyID + "\" has a target of " +
                                   std::to_string(condition.TargetValue) + "; targets are above 0");
            }
        }
    }
}

// Achievements go first, then operators, then properties, because an operator's destructor still
// unsubscribes from its property. The tag maps point into the cleared maps, so they must not
// outlive this call with their old contents.
void BoatAchievementManager::InitializeVariable() {
    m_achievementsDic.clear();
    m_AchievementsIDs.clear();
    m_achievementsByTagDic.clear();
    m_operatorsDic.clear();
    m_OperatorsIDs.clear();
    m_Properties.clear();
    m_PropertiesIDs.clear();
    m_PropertiesByTagDic.clear();
}

void BoatAchievementManager::InitializeProperties(const PropertyRecordList& properties) {
    for (const auto& record : properties) AddAchievementProperty(record);
}

void BoatAchievementManager::InitializeAchievements(const RecordList& achievements) {
    for (const auto& record : achievements) AddAchievement(record);
}

// Replays the saved numbers through SetPropertyValue instead of writing them into the records,
// since operators learn a value only from a change notice. With a saved value of 7 and a target of
// 5, the notice marks the condition done again.
void BoatAchievementManager::RestoreAchievementsUserData() {
    ProfileManager& profile = *ProfileManager::Instance();
    if (profile.AchievementPropertiesValue().empty() || profile.AchievementUserValue().empty()) return;
    PropertyModelList saved;
    if (!engine::FromJsonText(profile.AchievementPropertiesValue(), saved)) {
        engine::Log::Warning(std::string(kLog) + "the saved property values do not parse; every property starts at 0");
        saved.ListProperty.clear();
    }
    for (const auto& record : m_listProperties) {
        auto it = std::find_if(saved.ListProperty.begin(), saved.ListProperty.end(),
                               [&](const PropertyModel& entry) { return entry.ID == record->ID; });
        // A property with no saved entry is set to 0.
        SetPropertyValue(record->ID, it != saved.ListProperty.end() ? it->CurrentValue : 0);
    }
    // Rewrites the text from the registered properties, so entries for properties that have left
    // the table disappear and new ones appear.
    profile.SetAchievementPropertiesValue(PropertiesText(GetAllPropertiesData()));
}

void BoatAchievementManager::CheckDailyAchievement() {
    engine::Preferences* prefs = SaveSetting::Prefs();
    if (!prefs) {
        engine::Log::Warning(std::string(kLog) + "no preference store; the daily quests are not reset");
        return;
    }
    const engine::DateTime now = engine::WallClock::Now();
    const std::string stored = KSPlayerPrefsDefine::GetString(*prefs, KSPlayerPrefsDefine::DAILY_ACHIEVEMENTS);
    // An empty text skips the parser and ends up in the same branch as a date that does not parse.
    const std::optional<engine::DateTime> last = stored.empty() ? std::nullopt : engine::DateTime::Parse(stored);
    if (!last) {
        // First run, or a date we cannot read: start counting from today.
        prefs->SetString(KSPlayerPrefsDefine::DAILY_ACHIEVEMENTS, now.ToIso8601());
        return;
    }
    // Whole calendar dates, so the first day of a new year is a new day too.
    if (now.CompareDate(*last) > 0) {
        // A stamp of 31 December 23:50 read on 1 January at 00:10 counts as a new day although 20
        // minutes have passed. Several missed days still cause one reset, and a clock set back to
        // an earlier date causes none.
        ResetAchievementsByTag(AchievementTag::Daily);
        // The reset reaches the save before its stamp: stamped but unsaved, yesterday's quests
        // would come back after a restart and never be reset again.
        ProfileManager& profile = *ProfileManager::Instance();
        profile.SetAchievementPropertiesValue(PropertiesText(GetAllPropertiesData()));
        profile.SetAchievementUserValue(engine::ToJsonText(GetAchievemenetUserData(m_listAchievements)));
        // Saves at once instead of using SaveAchievementData, because the stamp below may be
        // written only when the result is known. On failure the old stamp stays, so the next
        // launch sees a new day again.
        if (!profile.SaveNow()) {
            engine::Log::Warning(std::string(kLog) + "the daily reset could not be saved; it runs again next launch");
            return;
        }
        prefs->SetString(KSPlayerPrefsDefine::DAILY_ACHIEVEMENTS, now.ToIso8601());
    }
}

// The value is an amount to add: a property at 3 logged with 2 becomes 5. Without saveData the
// change stays in memory until a later save.
void BoatAchievementManager::LogAchievement(std::string_view achievementProperty, int value, bool saveData) {
    IncreaseAchievementProperty(achievementProperty, value);
    if (saveData) SaveAchievementData();
}

void BoatAchievementManager::LogAchievementDailySequence(std::string_view achievementProperty, int value,
                                                         bool saveData) {
    // Below the minimum level the call ends here, so even saveData has no effect.
    if (ProfileManager::Instance()->Level() < DailySequenceMinLevel) return;
    const RecordList daily = GetAchievementData(AchievementTag::Daily);
    for (std::size_t i = 0; i < daily.size(); ++i) {
        // With quest 0 claimed and quest 1 not, quest 1 is open and quest 2 is closed. The index
        // is the place in table order, so reordering daily rows changes the chain.
        const bool open = i == 0 ? !daily[0]->IsClaimed : daily[i - 1]->IsClaimed;
        if (!open || daily[i]->ListConditions.empty()) continue;
        if (daily[i]->ListConditions.front().PropertyID == achievementProperty) {
            IncreaseAchievementProperty(achievementProperty, value);
            // One call raises the property at most once; without the break, two open quests on the
            // same property would add the value twice.
            break;
        }
    }
    if (saveData) SaveAchievementData();
}

void BoatAchievementManager::SetPropertyValue(std::string_view propertyID, int value) {
    if (Property* property = GetProperty(propertyID)) property->SetValue(value);
}

void BoatAchievementManager::IncreaseAchievementProperty(std::string_view propertyID, int value) {
    // Goes through SetValue so that the operators on the property hear about the new total.
    if (Property* property = GetProperty(propertyID)) property->SetValue(value + property->Value());
}

int BoatAchievementManager::GetPropertyValue(std::string_view propertyID) const {
    const Property* property = GetProperty(propertyID);
    return property ? property->Value() : -1;
}

void BoatAchievementManager::ClaimAchievement(BoatAchievementDataModel& achievement, bool /*resetID*/) {
    // A copy of a registered record must not pay a second time either.
    const BoatAchievement* registered = GetAchievement(achievement.ID);
    if (achievement.IsClaimed || (registered && registered->Data()->IsClaimed)) return;
    // Marked before the reward is credited, so a nested claim of the same record returns at the
    // check above. The registered record is marked as well, because the argument may be a copy.
    achievement.IsClaimed = true;
    MarkAchievementAsClaimed(achievement.ID);
    CreditReward(achievement);
    // Posted after the flag and the reward are in place, so listeners that refresh a screen read
    // the new state.
    PostEvent(this, KSEventID::AchievementDisplayStatus);
    SaveAchievementData();
}

void BoatAchievementManager::CreditReward(const BoatAchievementDataModel& achievement) {
    ProfileManager& profile = *ProfileManager::Instance();
    for (const BoatRewardDataModel& reward : achievement.ListReward) {
        switch (reward.Type) {
            case BoatRewardType::Coin:
                // Coins go through the profile's earning call with a source name and the level,
                // while the other rewards are added to a plain counter: 2 held plus a Value of 3
                // gives 5.
                profile.CurrencyCoinEarn(reward.Value, CoinSource, profile.Level());
                break;
            case BoatRewardType::AddSlot:
                profile.SetAddSlotCount(profile.AddSlotCount() + reward.Value);
                break;
            case BoatRewardType::Shuffle:
                profile.SetShuffleCount(profile.ShuffleCount() + reward.Value);
                break;
            case BoatRewardType::Remove:
                profile.SetRemoveBoatCount(profile.RemoveBoatCount() + reward.Value);
                break;
            case BoatRewardType::Revival:
                profile.SetReviveCount(profile.ReviveCount() + reward.Value);
                break;
            case BoatRewardType::AddTime:
                profile.SetMoreTimeCount(profile.MoreTimeCount() + reward.Value);
                break;
            // These types credit nothing. As there is no default branch, a compiler can warn when
            // a new reward type is not handled here.
            case BoatRewardType::None:
            case BoatRewardType::Life:
                break;
        }
    }
}

// Walks the id vector because an unordered map has no stable order, and the daily chain relies on
// table order. at() finds each id, since AddAchievement adds to both containers and
// InitializeVariable clears both.
BoatAchievementManager::RecordList BoatAchievementManager::GetAchievementData() const {
    RecordList records;
    records.reserve(m_AchievementsIDs.size());
    for (const std::string& id : m_AchievementsIDs) records.push_back(m_achievementsDic.at(id)->Data());
    return records;
}

BoatAchievementManager::RecordList BoatAchievementManager::GetAchievementData(AchievementTag tag) const {
    RecordList records;
    for (const std::string& id : m_AchievementsIDs) {
        const auto& data = m_achievementsDic.at(id)->Data();
        if (data->Tag == tag) records.push_back(data);
    }
    return records;
}

namespace {

// True for an unlocked, unclaimed record, except when its first condition is on FREE_BOAT. The
// empty check comes first because front() on an empty vector is undefined.
bool OwesClaim(const BoatAchievementDataModel& record) {
    const bool freeBoat =
        !record.ListConditions.empty() && record.ListConditions.front().PropertyID == AchievementID::FREE_BOAT;
    return !freeBoat && record.IsUnlocked && !record.IsClaimed;
}

}  // namespace

// Also true when nothing is unlocked yet or no achievement is registered.
bool BoatAchievementManager::IsAchievementCompletedHasClaimed() const {
    for (const auto& record : GetAchievementData()) {
        if (OwesClaim(*record)) return false;
    }
    return true;
}

bool BoatAchievementManager::IsAchievementCompletedHasClaimed(AchievementTag tag) const {
    for (const auto& record : GetAchievementData(tag)) {
        if (OwesClaim(*record)) return false;
    }
    return true;
}

BoatAchievementManager::PropertyRecordList BoatAchievementManager::GetAllPropertiesData() const {
    PropertyRecordList records;
    records.reserve(m_PropertiesIDs.size());
    for (const std::string& id : m_PropertiesIDs) records.push_back(m_Properties.at(id)->Data());
    return records;
}

AchievementUserModelList BoatAchievementManager::GetAchievemenetUserData(const RecordList& achievements) const {
    AchievementUserModelList list;
    list.ListAchievements.reserve(achievements.size());
    for (const auto& record : achievements) {
        // The braces fill AchievementUserModel by position. Swapping its two flags there or here
        // would still compile and would exchange claimed and unlocked in the save.
        if (record) list.ListAchievements.push_back({record->ID, record->IsClaimed, record->IsUnlocked});
    }
    return list;
}

void BoatAchievementManager::SaveAchievementData() {
    ProfileManager& profile = *ProfileManager::Instance();
    // Both texts are refreshed before the save request, so values and claims in the profile belong
    // to the same moment.
    profile.SetAchievementPropertiesValue(PropertiesText(GetAllPropertiesData()));
    profile.SetAchievementUserValue(engine::ToJsonText(GetAchievemenetUserData(m_listAchievements)));
    profile.SaveLocalUserData(false);
}

void BoatAchievementManager::MarkAchievementAsClaimed(std::string_view id) {
    if (BoatAchievement* achievement = GetAchievement(id)) achievement->Data()->IsClaimed = true;
}

void BoatAchievementManager::MarkAchievementAsUnlocked(std::string_view id) {
    if (BoatAchievement* achievement = GetAchievement(id)) achievement->Data()->IsUnlocked = true;
}

void BoatAchievementManager::ResetAchievementsByTag(AchievementTag tag) {
    // find is used because operator[] would add an empty entry for a tag that has no achievements.
    auto it = m_achievementsByTagDic.find(tag);
    if (it == m_achievementsByTagDic.end()) return;
    for (BoatAchievement* achievement : it->second) achievement->Reset();
}

Property* BoatAchievementManager::AddAchievementProperty(std::shared_ptr<PropertyModel> propData) {
    if (!propData) return nullptr;
    if (Property* known = GetProperty(propData->ID)) return known;
    // The id and tag are copied out first, because propData is empty once it has been moved into
    // the Property.
    const std::string id = propData->ID;
    const AchievementTag tag = propData->Tag;
    auto property = std::make_unique<Property>(std::move(propData));
    // Moving the unique_ptr into the map does not move the Property itself, so this pointer stays
    // valid for the tag list until the map entry is erased.
    Property* made = property.get();
    m_Properties.emplace(id, std::move(property));
    m_PropertiesIDs.push_back(id);
    m_PropertiesByTagDic[tag].push_back(made);
    return made;
}

Property* BoatAchievementManager::GetProperty(std::string_view id) const {
    auto it = m_Properties.find(std::string(id));
    return it == m_Properties.end() ? nullptr : it->second.get();
}

Operator* BoatAchievementManager::AddOperator(OperatorModel& data) {
    // The glued text is not unique: "A1" with target 23 and "A12" with target 3 both give "A123".
    // The pair key below keeps them apart. The ID is written even when null is returned.
    data.ID = data.PropertyID + std::to_string(data.TargetValue);
    OperatorKey key{data.PropertyID, data.TargetValue};
    // The first record with this property and target supplies the operator's data; later ones
    // share it, so their own IsSoloUse is not used.
    if (auto it = m_operatorsDic.find(key); it != m_operatorsDic.end()) return it->second.get();
    Property* property = GetProperty(data.PropertyID);
    if (!property) return nullptr;
    auto op = std::make_unique<Operator>(data, property);
    Operator* made = op.get();
    m_operatorsDic.emplace(std::move(key), std::move(op));
    m_OperatorsIDs.push_back(data.ID);
    return made;
}

void BoatAchievementManager::AddAchievement(std::shared_ptr<BoatAchievementDataModel> data) {
    // The first row with an id wins, and a later one is not registered.
    if (!data || m_achievementsDic.count(data->ID)) return;
    std::unique_ptr<BoatAchievement> achievement = BoatAchievement::CreateAchievement(data, this);
    // A record that yields no achievement is left out of the registry but stays in
    // m_listAchievements, so its state is still saved.
    if (!achievement) return;
    BoatAchievement* made = achievement.get();
    // Attached at registration, before the saved values are replayed, so unlocks during the replay
    // are passed on too.
    made->OnAchievementCompleted.Add(this, [this](BoatAchievement& done) { OnAchievementCompleted(done); });
    m_achievementsDic.emplace(data->ID, std::move(achievement));
    m_AchievementsIDs.push_back(data->ID);
    m_achievementsByTagDic[data->Tag].push_back(made);
}

void BoatAchievementManager::OnAchievementCompleted(BoatAchievement& achievement) {
    OnAchievementUnlocked.Raise(achievement);
}

BoatAchievement* BoatAchievementManager::GetAchievement(std::string_view id) const {
    auto it = m_achievementsDic.find(std::string(id));
    return it == m_achievementsDic.end() ? nullptr : it->second.get();
}

float BoatAchievementManager::GetAchievementProgress(std::string_view id) const {
    const BoatAchievement* achievement = GetAchievement(id);
    // An unknown id gives 0, the same as an achievement without progress;
    // GetAchievementProgressString tells the two apart with an empty optional.
    return achievement ? achievement->GetCurrentProgress() : 0.0f;
}

std::optional<std::string> BoatAchievementManager::GetAchievementProgressString(std::string_view id) const {
    const BoatAchievement* achievement = GetAchievement(id);
    if (!achievement) return std::nullopt;
    return achievement->GetProgressString();
}

std::vector<BoatAchievement*> BoatAchievementManager::CheckAllAchievements() const { return {}; }

void BoatAchievementManager::ResetPropertiesByTag(AchievementTag tag) {
    auto it = m_PropertiesByTagDic.find(tag);
    if (it == m_PropertiesByTagDic.end()) return;
    for (Property* property : it->second) property->Reset();
}

// Touches just the property of the first condition, and only if that property has the same tag as
// the record. Without isReset the target is subtracted and the surplus carries over: a value of 7
// with a target of 5 leaves 2.
void BoatAchievementManager::ResetPropertiesByTagAndID(const BoatAchievementDataModel& record, bool isReset) {
    if (record.ListConditions.empty()) return;
    const OperatorModel& first = record.ListConditions.front();
    auto it = m_PropertiesByTagDic.find(record.Tag);
    if (it == m_PropertiesByTagDic.end()) return;
    for (Property* property : it->second) {
        if (property->ID() != first.PropertyID) continue;
        if (isReset) {
            property->Reset();
        } else {
            property->SetValue(property->Value() - first.TargetValue);
        }
    }
}

}  // namespace ostrivo
