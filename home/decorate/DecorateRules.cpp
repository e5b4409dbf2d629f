/*
 * Decides what the build dialog and the badge offer, from an area's items and the list of built
 * places alone. BlockEntries cuts one sorted block out of the area, DialogBlock and BadgeBlock
 * empty it when nothing in it is left to build, and FirstOpenBlock and BadgeCount walk the blocks
 * upward to the first that still has entries. PlanRows turns such a block into row set-ups. No
 * state is kept between calls, so a result holds only for the built list it was given.
 */
#include "home/decorate/DecorateRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ostrivo {

// Priority 2.0 is a main entry; 2.1 is a follow-up in the same block.
bool DecorateRules::IsMainEntry(const DecorateItemDataModel& item) {
    return item.priorityLevel == std::floor(item.priorityLevel);
}

bool DecorateRules::IsBuilt(const DecorateItemDataModel& item, const std::vector<int>& built) {
    return std::find(built.begin(), built.end(), IndexOf(item)) != built.end();
}

// With priorities 2a, 2b, 1 the 1 trades places with 2a, which gives 1, 2b, 2a. A library sort
// could leave the equal pair in another order.
void DecorateRules::ExchangeSort(Items& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (items[j].priorityLevel < items[i].priorityLevel) std::swap(items[i], items[j]);
        }
    }
}

DecorateRules::Items DecorateRules::BlockEntries(const Items& area, int p) {
    Items block;
    const auto low = static_cast<float>(p);
    for (const DecorateItemDataModel& item : area) {
        if (item.priorityLevel >= low && item.priorityLevel < low + 1) block.push_back(item);
    }
    ExchangeSort(block);
    return block;
}

DecorateRules::Items DecorateRules::DialogBlock(const Items& area, int p, const std::vector<int>& built) {
    Items block = BlockEntries(area, p);
    const bool allBuilt = std::all_of(block.begin(), block.end(), [&](const auto& item) { return IsBuilt(item, built); });
    if (allBuilt) block.clear();
    return block;
}

DecorateRules::Items DecorateRules::BadgeBlock(const Items& area, int p, const std::vector<int>& built) {
    Items block = BlockEntries(area, p);
    const bool mainBuilt =
        std::any_of(block.begin(), block.end(), [&](const auto& item) { return IsMainEntry(item) && IsBuilt(item, built); });
    if (!mainBuilt) {
        for (std::size_t i = 0; i < block.size(); ++i) {
            if (!IsMainEntry(block[i])) block.pop_back();
        }
    }
    const bool open = std::any_of(block.begin(), block.end(), [&](const auto& item) { return !IsBuilt(item, built); });
    if (!open) block.clear();
    return block;
}

int DecorateRules::MainEntryCount(const Items& block) {
    return static_cast<int>(std::count_if(block.begin(), block.end(), [](const auto& item) { return IsMainEntry(item); }));
}

int DecorateRules::FirstOpenBlock(const Items& area, int count, const std::vector<int>& built) {
    // The item count bounds p, because blocks numbered from 1 without gaps cannot outnumber the
    // items.
    for (int p = count + 1; p - 1 < static_cast<int>(area.size()); ++p) {
        if (!DialogBlock(area, p, built).empty()) return p;
    }
    return 0;
}

DecorateRules::RowPlan DecorateRules::PlanRows(const Items& block, int countShow, bool sameBlock,
                                               const std::vector<int>& built) {
    RowPlan plan;
    for (std::size_t j = 0; j < block.size() && plan.shown < countShow; ++j) {
        RowSetup setup;
        setup.entry = static_cast<int>(j);
        setup.row = sameBlock ? plan.shown : static_cast<int>(j);
        if (setup.row >= RowCount || plan.rowShown[static_cast<std::size_t>(setup.row)]) {
            // countShow must not exceed RowCount: then fewer than RowCount rows are taken here and
            // a free one is always found. On a new block of four with only the first built, entry
            // 3 is past the last row and takes row 0.
            const auto free = std::find(plan.rowShown.begin(), plan.rowShown.end(), false);
            setup.row = static_cast<int>(free - plan.rowShown.begin());
        }
        setup.built = IsBuilt(block[j], built);
        setup.fromZero = !sameBlock || !IsMainEntry(block[j]);
        plan.setups.push_back(setup);
        // A built entry leaves its row free, so on the same block the next entry is set up on that
        // row after it.
        if (setup.built) continue;
        plan.rowShown[static_cast<std::size_t>(setup.row)] = true;
        ++plan.shown;
    }
    return plan;
}

int DecorateRules::BadgeCount(const Items& area, const std::vector<int>& built, int stars) {
    for (int p = 1; p - 1 < static_cast<int>(area.size()); ++p) {
        const Items block = BadgeBlock(area, p, built);
        if (block.empty()) continue;
        // The first open block decides alone, even when this gives 0. Each price is held against
        // the full star total: with 2 stars, two entries at price 2 count as 2.
        return static_cast<int>(std::count_if(block.begin(), block.end(), [&](const auto& item) {
            return !IsBuilt(item, built) && item.Price <= stars;
        }));
    }
    return 0;
}

float DecorateRules::Progress(int built, int count) {
    if (count <= 0) return 0;
    return std::clamp(static_cast<float>(built) / static_cast<float>(count), 0.0f, 1.0f);
}

DecorateMapState DecorateRules::MapStateFor(int index, int currentArea, int zoneLevel, int currentItemCount) {
    if (index < currentArea) return DecorateMapState::Unlocked;
    if (index > currentArea) return DecorateMapState::Block;
    // The current area counts as Unlocked once zoneLevel reaches its item count; with no items it
    // stays Playing.
    return currentItemCount > 0 && zoneLevel >= currentItemCount ? DecorateMapState::Unlocked : DecorateMapState::Playing;
}

}  // namespace ostrivo
