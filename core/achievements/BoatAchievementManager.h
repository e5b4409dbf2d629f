#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/achievements/AchievementEvent.h"
#include "core/achievements/AchievementTag.h"
#include "core/events/SingletonMono.h"

namespace ostrivo {

class BoatAchievement;
class Operator;
class Property;
struct AchievementUserModelList;
struct BoatAchievementDataModel;
struct OperatorModel;
struct PropertyModel;

// The one tracker of achievements and daily quests. It builds properties, shared conditions and
// achievements from the two resource tables, replays the saved property values, resets the daily
// quests on a new calendar day, and keeps its state in the profile's two achievement texts.
class BoatAchievementManager : public SingletonMono<BoatAchievementManager> {
public:
    static constexpr const char* AchievementTablePath = "Database/Achievement";
    static constexpr const char* PropertyTablePath = "Database/AchievementProperty";
    static constexpr int DailySequenceMinLevel = 10;
    static constexpr const char* CoinSource = "achievement";

    using RecordList = std::vector<std::shared_ptr<BoatAchievementDataModel>>;
    using PropertyRecordList = std::vector<std::shared_ptr<PropertyModel>>;
    // Conditions are shared by (property id, target); the glued text id could make two pairs meet.
    using OperatorKey = std::pair<std::string, int>;
    using PropertyMap = std::unordered_map<std::string, std::unique_ptr<Property>>;
    using OperatorMap = std::map<OperatorKey, std::unique_ptr<Operator>>;
    using AchievementMap = std::unordered_map<std::string, std::unique_ptr<BoatAchievement>>;

    // Raised each time a registered achievement unlocks (also during the start-up replay).
    AchievementEvent<BoatAchievement> OnAchievementUnlocked;

    BoatAchievementManager();
    ~BoatAchievementManager() override;

    // ---- Called by the game ----

    // Once per run, right after the profile is loaded: tables, saved claims, registration, replay
    // of the saved values, the daily reset. Writes nothing to the save file itself.
    void Initialize();
    bool IsInitialized() const { return m_isInit; }
    void LogAchievement(std::string_view achievementProperty, int value, bool saveData);
    // From level 10 on: raises the property for the first open daily quest on it (quest 0 is open
    // until claimed, quest i once quest i - 1 is claimed).
    void LogAchievementDailySequence(std::string_view achievementProperty, int value, bool saveData);
    // Unknown ids are ignored; no save.
    void SetPropertyValue(std::string_view propertyID, int value);
    // Pass a record from GetAchievementData. Nothing when it is claimed already; otherwise marks
    // it claimed, credits its rewards, posts AchievementDisplayStatus and saves.
    void ClaimAchievement(BoatAchievementDataModel& achievement, bool resetID);
    RecordList GetAchievementData() const;
    RecordList GetAchievementData(AchievementTag tag) const;
    // False as soon as one achievement (not of the free-boat mission) is unlocked and unclaimed.
    bool IsAchievementCompletedHasClaimed() const;
    bool IsAchievementCompletedHasClaimed(AchievementTag tag) const;

    // ---- Internal steps, and offers nothing calls ----

    void IncreaseAchievementProperty(std::string_view propertyID, int value);
    // -1 for an id that is not registered.
    int GetPropertyValue(std::string_view propertyID) const;
    PropertyRecordList GetAllPropertiesData() const;
    AchievementUserModelList GetAchievemenetUserData(const RecordList& achievements) const;
    // Both texts into the profile, then an unforced save request.
    void SaveAchievementData();
    void MarkAchievementAsClaimed(std::string_view id);
    void MarkAchievementAsUnlocked(std::string_view id);
    void ResetAchievementsByTag(AchievementTag tag);
    void CheckDailyAchievement();

    void LoadAchievementData(const std::string& resourcePath);
    void LoadPropertyDataFromJSON(const std::string& resourcePath);
    void InitializeVariable();
    void InitializeProperties(const PropertyRecordList& properties);
    void InitializeAchievements(const RecordList& achievements);
    void RestoreAchievementsUserData();

    // Registry. A second record with a known id is ignored (the known property is returned).
    Property* AddAchievementProperty(std::shared_ptr<PropertyModel> propData);
    Property* GetProperty(std::string_view id) const;
    // Sets the record's ID to the operator id; the shared operator of (property, target), or null
    // when the property is not registered.
    Operator* AddOperator(OperatorModel& data);
    void AddAchievement(std::shared_ptr<BoatAchievementDataModel> data);

    BoatAchievement* GetAchievement(std::string_view id) const;
    float GetAchievementProgress(std::string_view id) const;
    std::optional<std::string> GetAchievementProgressString(std::string_view id) const;
    std::vector<BoatAchievement*> CheckAllAchievements() const;
    void ResetPropertiesByTag(AchievementTag tag);
    void ResetPropertiesByTagAndID(const BoatAchievementDataModel& record, bool isReset);

    const PropertyMap& PropertiesDic() const { return m_Properties; }
    const OperatorMap& OperatorsDic() const { return m_operatorsDic; }
    const AchievementMap& AchievementsDic() const { return m_achievementsDic; }
    const std::vector<std::string>& PropertiesIDs() const { return m_PropertiesIDs; }
    const std::vector<std::string>& OperatorsIDs() const { return m_OperatorsIDs; }
    const std::vector<std::string>& AchievementsIDs() const { return m_AchievementsIDs; }
    const RecordList& ListAchievements() const { return m_listAchievements; }
    const PropertyRecordList& ListProperties() const { return m_listProperties; }

private:
    void OnAchievementCompleted(BoatAchievement& achievement);
    void CreditReward(const BoatAchievementDataModel& achievement);
    // The table mistakes, each logged once when the tables are read.
    void ReportTableErrors() const;

    PropertyRecordList m_listProperties;
    RecordList m_listAchievements;

    // Declared in this order so that achievements go first, then conditions, then properties:
    // each unsubscribes from the next while it is still alive.
    PropertyMap m_Properties;
    std::vector<std::string> m_PropertiesIDs;
    std::map<AchievementTag, std::vector<Property*>> m_PropertiesByTagDic;
    OperatorMap m_operatorsDic;
    std::vector<std::string> m_OperatorsIDs;
    AchievementMap m_achievementsDic;
    std::vector<std::string> m_AchievementsIDs;
    std::map<AchievementTag, std::vector<BoatAchievement*>> m_achievementsByTagDic;

    bool m_isInit = false;
};

}  // namespace ostrivo
