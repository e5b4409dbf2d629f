#pragma once
#include <glm/vec3.hpp>

#include <span>
#include <string>
#include <vector>

#include "core/config/HitDirection.h"
#include "core/config/TypeBoosterIngame.h"

namespace engine {
class Transform;
struct Collision;
}  // namespace engine

namespace ostrivo {

// Game-wide constants and the small direction helpers of the boat physics.
class OstrivoConfig {
public:
    // Set by the level screen (by theme) and the map loader before a board is placed.
    static inline float MapScaleValue = 5.0f;

    static constexpr float TimeCollisionBackPos = 0.2f;

    // Booster prices in coins.
    static constexpr int ExtraSlotPrice = 750;
    static constexpr int ShufflePrice = 500;
    static constexpr int OctopusPrice = 500;
    static constexpr int RevivePrice = 750;

    // Collision tags and layers.
    static constexpr const char* TagBoat = "Boat";
    static constexpr const char* TagFenceLeft = "FenceLeft";
    static constexpr const char* TagFenceRight = "FenceRight";
    static constexpr const char* TagFenceBot = "FenceBot";
    static constexpr const char* TagBarriers = "Barriers";
    static constexpr int LayerVines = 10;  // the physics layer of ice

    // Effects and animation names.
    static constexpr const char* MAIN_FX_VACHAM = "main_fx_vacham";
    static constexpr const char* MAIN_FX_SMOKE = "vfx_va_cham_smoke";
    static constexpr const char* VFXExplosion = "fx_SmallExplosionFire";
    static constexpr const char* Action = "Action";
    static constexpr const char* Idle = "idle";
    static constexpr const char* Animation = "animation";
    static constexpr const char* Down = "Down";
    static constexpr const char* Up = "Up";
    static constexpr const char* TriggerFinishOpen = "Open";
    static constexpr const char* TriggerSharkStop = "Stay";
    static constexpr const char* AnimBoatMove = "Move";

    static constexpr const char* DecoratePath = "UI/Decorate/DecorateHome";
    static constexpr const char* DAILY_REWARD = "DailyReward";

    // Dialog layout paths, opened through the popup manager.
    static constexpr const char* UI_POPUP_ENG_GAME = "UI/UI_Popup_EndGame";
    static constexpr const char* UI_POPUP_SETTING = "UI/UI_Popup_Setting";
    static constexpr const char* UI_POPUP_SHOP = "UI/UI_Popup_Shop";
    static constexpr const char* UI_POPUP_DAILYREWARD = "UI/UI_PopUp_DailyReward";
    static constexpr const char* UI_POPUP_ACHIEVEMENT = "UI/UI_PopUp_Achievement";
    static constexpr const char* UI_POPUP_TAKE_REWARD = "UI/UI_PopUp_Take_Reward";
    static constexpr const char* UI_POPUP_LEADERBOARDANDTOURNAMENT = "UI/UI_PopUp_LeaderboardAndTournament";
    static constexpr const char* UI_POPUP_LEADERBOARD = "UI/UI_PopUp_Leaderboard";
    static constexpr const char* UI_POPUP_THEME = "UI/UI_POPUP_THEME";
    static constexpr const char* UI_POPUP_TOURNAMENT = "UI/UI_PopUp_Tournament";
    static constexpr const char* UI_POPUP_PROFILE_EDIT = "UI/UI_PopUp_ProfileEdit";
    static constexpr const char* UI_POPUP_PROFILEEDIT = "UI/UI_PopUp_ProfileEdit";
    static constexpr const char* UI_POPUP_UPDATEUSERNAME = "UI/UI_PopUp_UpdateUsername";
    static constexpr const char* UI_POPUP_INTRO_DECOREATE = "UI/UI_PopUp_Intro_Decoreate";
    static constexpr const char* UI_POPUP_UPGRADE_DECORATE = "UI/UI_PopUp_Upgrade_Decorate";
    static constexpr const char* UI_POPUP_UPGRADE_AREA = "UI/UI_PopUp_Upgrade_Area";
    static constexpr const char* UI_POPUP_GETSTAR = "UI/UI_PopUp_GetStar";
    static constexpr const char* UI_POPUP_PAUSE = "UI/UI_Popup_Pause";
    static constexpr const char* UI_POPUP_TEKE_REWARD_AREA = "UI/UI_PopUp_Take_Reward_Area";
    static constexpr const char* UI_POPUP_TIME_UP = "UI/UI_PopUp_Time_Up";
    static constexpr const char* UI_POPUP_RATEUS = "UI/UI_PopUp_RateUs";
    static constexpr const char* UI_POPUP_USE_BOOSTER = "UI/UI_Popup_Use_Booster";
    static constexpr const char* UI_POPUP_BUY_BOOSTER = "UI/UI_PopUp_BuyBooster";
    static constexpr const char* UI_POPUP_OCTOPUS_BOOSTER = "UI/UI_PopUp_OctopusBooster";

    // Texts and text pieces.
    static constexpr const char* TextPercent = "%";
    static constexpr const char* TextDot = ".";
    static constexpr const char* TextLoading = "Loading";
    static constexpr const char* TextLevel = "LEVEL ";
    static constexpr const char* TextLvl = "Lvl ";
    static constexpr const char* TextTarget = "_T";
    static constexpr const char* TextBoatSmall = "Boat1x1";
    static constexpr const char* TextBoatMedium = "Boat1x1_5";
    static constexpr const char* TextAdd = "+ ";
    static constexpr const char* TextPer = "/";
    static constexpr const char* text_Completed = "Completed";
    static constexpr const char* text_Unlocked = "Unlocked";
    static constexpr const char* text_ReachLevelToUnlock = "Reach level {0} to unlock";
    static constexpr const char* textCross = "+";
    static constexpr const char* textMutilpy = "x";
    static constexpr const char* textTotal = "TOTAL:";
    static constexpr const char* TextUnderline = "_";
    static constexpr const char* TextPlay = "Play";
    static constexpr const char* TextPlayHome = "PLAY ";
    static constexpr const char* TextPlayNextLevel = "Click here to continue playing!";
    static constexpr const char* TextPlayAgain = "Play again";
    static constexpr const char* TextArea = "Area ";

    // Tutorial hints: the payload of "changecontenttutorial".
    static constexpr const char* TextMatch = "Oh, do you see that? Identical boats match together!";
    static constexpr const char* TextUpGradeDecorate = "You will find a list of tasks here!";
    static constexpr const char* TextTwoBoat = "Note: only boats of the same color can be paired together!";
    static constexpr const char* TextShuffle = "Feeling stuck? Use swap to swap all boats!";
    static constexpr const char* TextOctopus = "Use Remove to match a pair of boats!";
    static constexpr const char* TextPirateBoatAppear = "Blocked by a pirates? No worries, you can move it the same way as normal boats!";
    static constexpr const char* TextJeepCarAppear = "Blocked by a Jeep Car? No worries, you can move it the same way as normal Dinos!";
    static constexpr const char* TextPirateBoat = "Watch out, pirates are stuck in the bar and can't merge!";
    static constexpr const char* TextJeepCar = "Watch out, Jeep Car are stuck in the bar and can't merge!";
    static constexpr const char* TextLimitTime = "Look - there's a timer on this level! Free all boats before the time runs out!";
    static constexpr const char* TextLimitStep = "Look! Boats have bombs! Free all bomb boats before the bomb explodes!";
    static constexpr const char* TextMakeWay = " You can move boats to make way for others!";
    static constexpr const char* TextStack4 = "Careful, the match bar is almost full Make a pair to free some space";
    static constexpr const char* TextReverse = "The boats can also move in reverse, give it a try!";
    static constexpr const char* TextTapToControl = "You can also tap to help the dinosaur escape!";
    // Links opened from the settings screen: settings of ours, changeable at start-up.
    static inline std::string URLTerm = "https://ostrivo.example/terms";
    static inline std::string URLPolicy = "https://ostrivo.example/privacy";
    static inline std::string URLContactUs = "support@ostrivo.example";
    static inline std::string URLMoreGame = "https://ostrivo.example/games";
    static inline std::string URLRate = "https://ostrivo.example/rate";

    // Coins a booster costs; 0 for kinds that are not sold for coins.
    static int GetBoosterPrice(TypeBoosterIngame type);

    // A uniformly random int in [minValue, maxValue) that is not in `element`, drawn from the
    // engine's seeded random numbers. Throws std::invalid_argument when no value is left.
    static int RandomDifferentElements(int minValue, int maxValue, const std::vector<int>& element);

    // The side hit, from the first contact's normal: +x Left, -x Right, +z Back, anything else
    // (or no contact, as on exit) Forward.
    static HitDirection ReturnDirection(const engine::Collision& collision);
    static HitDirection ReturnDirection(std::span<const glm::vec3> contactNormals);
    static HitDirection ReturnDirection(const glm::vec3& firstContactNormal);

    // A world direction of travel as a side of the object, by its heading.
    static HitDirection ReturnDirectionLocal(const engine::Transform& object, const glm::vec3& boatRuningDirection);
    // The side hit (ReturnDirection) turned into the object's frame by its heading.
    static HitDirection ReturnDirectionLocal(const engine::Transform& object, const engine::Collision& collision);
    static HitDirection ReturnDirectionLocal(const engine::Transform& object, std::span<const glm::vec3> contactNormals);

    // True unless the heading is exactly 0, 90, 180 or 270.
    static bool IsBoatRotating(const engine::Transform& transform);

    // The engine's approximate vector equality.
    static bool ApproximatelyEqual(const glm::vec3& a, const glm::vec3& b);
};

}  // namespace ostrivo
