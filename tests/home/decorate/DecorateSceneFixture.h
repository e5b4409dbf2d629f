/*
 * Prepares a home scene for decoration tests, with services held in memory but real layouts,
 * dialogs and event bus. SetUp registers the layout components, fills the profile and the area
 * table and subscribes to the bus, all before any scene exists. A test then adjusts the fakes,
 * calls Build and works on the returned home manager. Results are read from the fakes, from the
 * counters fed by the bus, or from the live objects.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/dialogs/UIPopUpManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/startup/GameUtils.h"
#include "engine/runtime/GameObject.h"
#include "home/HomeScene.h"
#include "home/HomeUiRegistry.h"
#include "home/MenuHomeManager.h"
#include "tests/home/FakeHomeServices.h"
#include "tests/home/decorate/FakeDecorateServices.h"
#include "tests/support/EngineFixture.h"

namespace testing_home {

// The home scene with its managers faked and the game's own layouts: two small areas, dialogs
// opened for real, the bus posts of decoration recorded.
class DecorateSceneTest : public testing_support::EngineTest {
protected:
    using C = ostrivo::EventInGameConfig;
    using Prefs = ostrivo::KSPlayerPrefsDefine;

    std::shared_ptr<FakeHomeServices> m_home = std::make_shared<FakeHomeServices>();
    // Holds a reference to the home fake, so it must stay declared after it: members are
    // constructed in this order and destroyed in reverse.
    std::shared_ptr<FakeDecorateServices> m_decorate = std::make_shared<FakeDecorateServices>(*m_home);
    // The menu states posted on the bus, in the order they arrived.
    std::vector<int> m_states;
    int m_rewardOffers = 0;
    int m_builtPosts = 0;

    static ostrivo::DecorateItemDataModel Item(int id, const char* name, int price, float priority) {
        ostrivo::DecorateItemDataModel item;
        item.AvatarID = id;
        item.ItemName = name;
        item.Price = price;
        item.priorityLevel = priority;
        return item;
    }

    void SetUp() override {
        ostrivo::GameUtils::RegisterLayoutComponents();
        ostrivo::RegisterHomeLayoutComponents();
        ostrivo::RegisterHomeSprites();
        FakeHomeServices& s = *m_home;
        s.profile.Level = 8;  // past the early levels' tutorials and dialogs
        s.remote.IsUseTollgroveFolow = false;
        // Starts at 1 so that a test can see the get-star dialog's play button set it to 0.
        s.prefs[std::string(Prefs::IS_SHOW_UPGRADE_BY_STASR_EARNED.key)] = 1;
        ostrivo::AreaDecorateDataModel harbour;
        harbour.DecorateName = "Old Harbour";
        harbour.ListReward = {{ostrivo::TypeBoosterIngame::Coin, 500}, {ostrivo::TypeBoosterIngame::Shuffle, 2}};
        // Block 1 has three main entries priced 3, 8 and 1 and a follow-up at priority 1.5; block
        // 2 holds only the Boat Shed. The whole area costs 15 stars.
        harbour.ListItemInDecorate = {Item(0, "Wooden Pier", 3, 1), Item(1, "Fishing Hut", 8, 1), Item(2, "Rowing Boat", 1, 1),
                                      Item(3, "Lighthouse Lamp", 1, 1.5f), Item(4, "Boat Shed", 2, 2)};
        ostrivo::AreaDecorateDataModel cove;
        cove.DecorateName = "Fishermen's Cove";
        cove.ListReward = {{ostrivo::TypeBoosterIngame::Coin, 800}};
        // The ids start at 10, so an item of this area cannot be mistaken for one of the first.
        // With two areas in the table, the next area can be unlocked once.
        cove.ListItemInDecorate = {Item(10, "Fish Market", 2, 1), Item(11, "Net Racks", 1, 1)};
        s.decorate.ListDecorate = {harbour, cove};
        // The manager is looked up on each call, because this is set before the scene is built;
        // without one the result is null.
        s.opener = [](const std::string& path, bool black) -> engine::GameObject* {
            ostrivo::UIPopUpManager* manager = ostrivo::UIPopUpManager::Instance();
            return manager ? manager->CreatePopUp(path, ostrivo::PopUpAppearType::None, 0.4f, glm::vec3(0), true, black, false) : nullptr;
        };
        using ostrivo::EventDispatcher;
        auto* bus = ostrivo::EventBus();
        bus->RegisterListener(C::OnChangeStateMenuHome, EventDispatcher::Callback(this, 1, [this](const std::any& p) {
            // The pointer form of any_cast gives null for another type, so such a payload is
            // ignored instead of throwing.
            if (const int* v = std::any_cast<int>(&p)) m_states.push_back(*v);
        }));
        bus->RegisterListener(C::OnPopupTakeRewardArea, EventDispatcher::Callback(this, 2, [this](const std::any&) { ++m_rewardOffers; }));
        bus->RegisterListener(C::OnPlayerUpgradeDecorateItem, EventDispatcher::Callback(this, 3, [this](const std::any&) { ++m_builtPosts; }));
    }

    // Changes to the profile, the table or the preferences that the scene reads while starting
    // must be made before this call. It uses EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    ostrivo::MenuHomeManager* Build() {
        ostrivo::BuildHomeScene(m_home, m_decorate);
        Frames(1);
        auto* home = engine::FindObjectOfType<ostrivo::MenuHomeManager>();
        EXPECT_NE(home, nullptr);
        return home;
    }

    template <class T>
    T* Shown() {
        // Objects that are found but inactive, such as a closed dialog, are passed over; null
        // means none is showing.
        for (T* t : engine::FindObjectsOfType<T>()) {
            if (t->gameObject()->activeInHierarchy()) return t;
        }
        return nullptr;
    }

    // Tells whether the path is in the fake's record of openings, not whether the dialog is on the
    // screen now.
    bool Opened(const std::string& path) const {
        return std::find(m_home->dialogsOpened.begin(), m_home->dialogsOpened.end(), path) != m_home->dialogsOpened.end();
    }
};

}  // namespace testing_home
