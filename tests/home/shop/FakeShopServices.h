/*
 * Lets the unlock rules and the shop dialog run without a real profile, ads or analytics. A test
 * fills the public fields, runs the shop code, then reads the same fields and the log. The maps
 * kept by tab use the tab's number as key. InstalledShop makes one such object the current
 * services and clears them again when it goes, so the fake has to be declared before it and
 * outlive it.
 */
#pragma once
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/data/ListItemDataModel.h"
#include "home/shop/ShopServices.h"

namespace ostrivo::testing_shop {

// The shop's managers in memory: a profile, the preferences, the tables, ads that pay or not as
// the test says, and everything logged.
class FakeShopServices final : public ShopServices {
public:
    int coin = 0, star = 0, level = 5;
    std::map<int, std::set<int>> owned;  // by tab
    std::map<int, int> equipped;         // by tab
    std::map<std::string, int> prefs;
    std::map<int, ListItemDataModel> tables;
    bool freeCoinTakenToday = false;
    // Counts the stores, which the flag above cannot show: it stays true after the first.
    int freeCoinStores = 0;
    bool adPays = true;
    std::vector<std::string> adPlacements;
    std::vector<std::string> log;  // events, spends, earns and achievements in order
    int playing = 0, reloads = 0, feedback = 0;

    // The avatar is the last two digits of the id, so 100003 gets 3.
    static ShopItemDataModel Item(int id, int price, int ads) {
        ShopItemDataModel item;
        item.BoatID = id;
        item.AvatarID = id % 100;
        item.Price = price;
        item.CountAdsToUnlock = ads;
        return item;
    }

    int Coin() override { return coin; }
    int Star() override { return star; }
    int Level() override { return level; }
    // Asking about an unknown tab adds an empty set and answers no.
    bool IsOwned(ShopTabType tab, int id) override { return owned[static_cast<int>(tab)].count(id) != 0; }
    void AddOwned(ShopTabType tab, int id) override { owned[static_cast<int>(tab)].insert(id); }
    // Gives 0 for a tab with nothing equipped. A map can also have id 0, so 0 alone does not prove
    // that nothing is equipped there.
    int Equipped(ShopTabType tab) override { return equipped[static_cast<int>(tab)]; }
    void SetEquipped(ShopTabType tab, int id) override { equipped[static_cast<int>(tab)] = id; }
    // The place in the table from 0, or -1 when the id is not listed. With a duplicate id the
    // first one counts.
    int Position(ShopTabType tab, int id) override {
        const auto& items = tables[static_cast<int>(tab)].ListBoats;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].BoatID == id) return static_cast<int>(i);
        }
        return -1;
    }
    // The balance is not checked and can go below zero, so the caller has to compare the price
    // first.
    void CurrencyCoinSpend(int value, const std::string& itemID, int lvl) override {
        coin -= value;
        log.push_back("spend " + std::to_string(value) + " " + itemID + " " + std::to_string(lvl));
    }
    void CurrencyCoinEarn(int value, const std::string& source, int lvl) override {
        coin += value;
        log.push_back("earn " + std::to_string(value) + " " + source + " " + std::to_string(lvl));
    }
    bool IsTodayShowFreeCoinAuto() override { return freeCoinTakenToday; }
    void StoreFreeCoinTakenNow() override {
        freeCoinTakenToday = true;
        ++freeCoinStores;
    }
    int GetPrefInt(std::string_view key, int defaultValue) override {
        const auto it = prefs.find(std::string(key));
        return it == prefs.end() ? defaultValue : it->second;
    }
    void SetPrefInt(std::string_view key, int value) override { prefs[std::string(key)] = value; }
    // The reference stays valid while other tabs are added, because a map does not move its
    // elements.
    const ListItemDataModel& Items(ShopTabType tab) override { return tables[static_cast<int>(tab)]; }
    // The placement is noted before the outcome, so failed ads are listed too. The chosen callback
    // runs before this returns.
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool) override {
        adPlacements.push_back(placement);
        if (adPays) {
            if (success) success();
        } else if (failure) {
            failure();
        }
    }
    void LogEvent(const std::string& name) override { log.push_back("event " + name); }
    void LogEventAccumulated(const std::string& name, const std::vector<std::string>& params) override {
        std::string line = "accumulated " + name;
        for (const std::string& p : params) line += " " + p;
        log.push_back(line);
    }
    // The ending " save" is added only when saving was asked for, so a count by prefix can include
    // it or leave it open.
    void LogAchievement(std::string_view property, int value, bool saveData) override {
        log.push_back("achievement " + std::string(property) + " " + std::to_string(value) + (saveData ? " save" : ""));
    }
    void LogAchievementDailySequence(std::string_view property, int value, bool saveData) override {
        log.push_back("daily " + std::string(property) + " " + std::to_string(value) + (saveData ? " save" : ""));
    }
    void PlayButtonFeedback() override { ++feedback; }
    void ButtonHaptic() override {}
    void SetLevelPlaying() override { ++playing; }
    void ReloadLevelScene() override { ++reloads; }

    // Counts log lines that begin with the prefix: "spend" finds all spends, while a prefix ending
    // in " 1" would also match a line that goes on as " 10".
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : log) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

// Installs the fake for the test's life.
class InstalledShop {
public:
    // Keeps only the address of the services and takes no ownership.
    explicit InstalledShop(ShopServices& services) { ShopServices::Install(&services); }
    ~InstalledShop() { ShopServices::Install(nullptr); }
    // A copy would clear the installed services when destroyed, while the first object still needs
    // them.
    InstalledShop(const InstalledShop&) = delete;
    InstalledShop& operator=(const InstalledShop&) = delete;
};

}  // namespace ostrivo::testing_shop
