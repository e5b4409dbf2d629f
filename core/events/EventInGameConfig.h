/*
 * Turns one table of pairs, a field name and its string id, into named constants and a list that
 * can be walked. The table macro takes another macro X and applies it to each row, so both forms
 * come from the same rows and cannot drift apart. Listeners and posters meet through the text of
 * an id: it is the key under which EventDispatcher stores a chain of callbacks. Everything here is
 * constexpr, so there is no state and no set-up order.
 */
#pragma once
#include <array>
#include <string_view>

namespace ostrivo {

// The string ids of level and home play; each id is its field name in lower case, misspellings
// and all (they are matched by value, so a "fixed" spelling would silently stop a listener).
#define OSTRIVO_EVENT_IN_GAME_IDS(X) \
    X(OnCreateIconCrash, "oncreateiconcrash") \
    X(OnCreateIconFinish, "oncreateiconfinish") \
    X(OnCreateBoatTutorial, "oncreateboattutorial") \
    X(LoadNextTutorial, "loadnexttutorial") \
    X(SetDelayLoadTutorial, "setdelayloadtutorial") \
    X(OnActiveButonFence, "onactivebutonfence") \
    X(OnActiveButonShark, "onactivebutonshark") \
    X(OnDisableButtonInGame, "ondisablebuttoningame") \
    X(OnEnableButtonInGame, "onenablebuttoningame") \
    X(RemoveBoatTutorial, "removeboattutorial") \
    X(ChangeContentTutorial, "changecontenttutorial") \
    X(ChangeTutorialPos, "changetutorialpos") \
    X(OnCloundOpen, "oncloundopen") \
    X(OnCloundClose, "oncloundclose") \
    X(OnPopupEndGameOpen, "onpopupendgameopen") \
    X(OnUpdateBoosterTime, "onupdateboostertime") \
    X(LockAllBoatMove, "lockallboatmove") \
    X(AfterTakeStar, "aftertakestar") \
    X(OnCheckCoin, "oncheckcoin") \
    X(OnCheckEnableAllButton, "oncheckenableallbutton") \
    X(OnShowPet, "onshowpet") \
    X(OnShowWing, "onshowwing") \
    X(OnCheckPetHasUse, "oncheckpethasuse") \
    X(OnCheckEnableSelection, "oncheckenableselection") \
    X(OnOpenPopupShop, "onopenpopupshop") \
    X(OnDisableTutorial, "ondisabletutorial") \
    X(OnChangeStatusAchievement, "onchangestatusachievement") \
    X(OnChangeStatusDailyQuest, "onchangestatusdailyquest") \
    X(OnChangeStatusChallenge, "onchangestatuschallenge") \
    X(BeginGamePlay, "begingameplay") \
    X(LogGameResult, "loggameresult") \
    X(OnOpenPopupChallenge, "onopenpopupchallenge") \
    X(OnOpenPopupDecorate, "onopenpopupdecorate") \
    X(OnPlayerClickMoreOffer, "onplayerclickmoreoffer") \
    X(OnBoatMove, "onboatmove") \
    X(OnBoatStopMove, "onboatstopmove") \
    X(OnNewGameStart, "onnewgamestart") \
    X(ActiveBoatMove, "activeboatmove") \
    X(OnLoadCurrentLevel, "onloadcurrentlevel") \
    X(OnChangeBoatColor, "onchangeboatcolor") \
    X(OnChangeBackgroundColor, "onchangebackgroundcolor") \
    X(OnBoatLeaveMap, "onboatleavemap") \
    X(CheckEndGame, "checkendgame") \
    X(ExtendSlotIngame, "extendslotingame") \
    X(MixAllBoatInmap, "mixallboatinmap") \
    X(RemoveRandomCoupleBoat, "removerandomcoupleboat") \
    X(FindAndRemoveCoupleBoat, "findandremovecoupleboat") \
    X(CoupleBoatRemoved, "coupleboatremoved") \
    X(OnBoosterAddTime, "onboosteraddtime") \
    X(MinusStepLeft, "minusstepleft") \
    X(AddStepLeft, "addstepleft") \
    X(DisableOtherBoatDirection, "disableotherboatdirection") \
    X(OnGetProgressValue, "ongetprogressvalue") \
    X(OnPlayerUpgradeDecorateItem, "onplayerupgradedecorateitem") \
    X(OnStarUpdate, "onstarupdate") \
    X(OnUpgradeNewArea, "onupgradenewarea") \
    X(OnChangeStateMenuHome, "onchangestatemenuhome") \
    X(OnDeactiveUpgrade, "ondeactiveupgrade") \
    X(OnClosePopup, "onclosepopup") \
    X(OnHideHomeUI, "onhidehomeui") \
    X(OnSetStartEffectPos, "onsetstarteffectpos") \
    X(OnActiveStarEffect, "onactivestareffect") \
    X(OnOpenDecorateFX, "onopendecoratefx") \
    X(OnUpgradeNoticeStatus, "onupgradenoticestatus") \
    X(OnPopupTakeRewardArea, "onpopuptakerewardarea") \
    X(OnSelectNewAvatar, "onselectnewavatar") \
    X(OnUpdateUserInfo, "onupdateuserinfo") \
    X(UpdateBuyBoosterPopup, "updatebuyboosterpopup")

// Two rows with the same field name do not compile, but two rows with the same id text do, and
// their listeners would then share one chain in the dispatcher.
class EventInGameConfig {
public:
// The row for OnBoatMove becomes a constant OnBoatMove holding "onboatmove". Being a string_view,
// it selects the string overloads of the bus rather than the KSEventID ones. The macro is
// undefined right after use so that it does not leak into files that include this header.
#define OSTRIVO_EVENT_FIELD(name, id) static constexpr std::string_view name = id;
    OSTRIVO_EVENT_IN_GAME_IDS(OSTRIVO_EVENT_FIELD)
#undef OSTRIVO_EVENT_FIELD

    struct Entry {
        // Both views point at string literals, which live for the whole run, so entries can be
        // copied and kept freely.
        std::string_view field;
        // The text that the bus compares. Unlike the field name, it is what a listener must match
        // exactly, letter case included.
        std::string_view id;
    };
    // Every id in table order, with its field name (for traces and tools).
#define OSTRIVO_EVENT_ENTRY(name, id) Entry{#name, id},
    // The array's length is deduced from the rows, so adding a row needs no count to be updated.
    // The # operator keeps the field name's own case: the first element is {"OnCreateIconCrash",
    // "oncreateiconcrash"}. Inserting a row shifts the index of those after it.
    static constexpr std::array All{OSTRIVO_EVENT_IN_GAME_IDS(OSTRIVO_EVENT_ENTRY)};
#undef OSTRIVO_EVENT_ENTRY
};

}  // namespace ostrivo
