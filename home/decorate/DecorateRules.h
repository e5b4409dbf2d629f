#pragma once
#include <array>
#include <vector>

#include "core/data/ListDecorateItemDataModel.h"
#include "home/decorate/DecorateMapState.h"

namespace ostrivo {

// The decoration rules the dialogs, views and badges share, free of the engine: blocks of items
// by priority, which rows a build dialog shows, the badge count, the star flight's numbers and
// the progress of an area.
struct DecorateRules {
    using Items = std::vector<DecorateItemDataModel>;
    static constexpr int RowCount = 3;
    static constexpr int MaxStarCount = 5;

    // An item's place within its area (its view, its entry in the profile's built list).
    static int IndexOf(const DecorateItemDataModel& item) { return item.AvatarID % 10; }
    static bool IsMainEntry(const DecorateItemDataModel& item);
    static bool IsBuilt(const DecorateItemDataModel& item, const std::vector<int>& built);

    // For each position from the first, every later entry whose priority is strictly smaller
    // than the one now at that position is swapped in. Not stable: equal priorities can change
    // places, and the rows players see follow exactly this order.
    static void ExchangeSort(Items& items);

    // The area's items with p <= priorityLevel < p + 1, sorted as above.
    static Items BlockEntries(const Items& area, int p);
    // The build dialog's block: empty when every entry is built.
    static Items DialogBlock(const Items& area, int p, const std::vector<int>& built);
    // The badge's block: while no main entry is built, follow-up entries are dropped the way the
    // game always has (from the end of the list, as the walk reaches each follow-up position);
    // empty when nothing unbuilt remains.
    static Items BadgeBlock(const Items& area, int p, const std::vector<int>& built);
    static int MainEntryCount(const Items& block);

    // The first block from p = count + 1 on that DialogBlock finds not empty; 0 when every
    // block is complete.
    static int FirstOpenBlock(const Items& area, int count, const std::vector<int>& built);

    // One row set-up of the build dialog.
    struct RowSetup {
        int entry = 0;          // position in the sorted block
        int row = 0;            // 0 .. RowCount - 1
        bool built = false;     // set up but not shown
        bool fromZero = false;  // pops in from zero size
    };
    struct RowPlan {
        std::vector<RowSetup> setups;              // in the order they are made
        int shown = 0;                             // entries shown
        std::array<bool, RowCount> rowShown{};    // rows holding a shown entry; the others hide
    };
    // The rows for a block: on the block shown last time (sameBlock) entries fill the rows from
    // the first, already at full size; on a new block entry j takes row j and pops in. A
    // follow-up entry always pops in. An entry whose row would be past the last, or already
    // holds a shown entry, takes the first free row, so no buildable item is lost.
    static RowPlan PlanRows(const Items& block, int countShow, bool sameBlock, const std::vector<int>& built);

    // Unbuilt entries of the first open badge block that the stars pay for.
    static int BadgeCount(const Items& area, const std::vector<int>& built, int stars);

    // Stars that fly for a build, and the gap before the next one starts (0 or less: next frame).
    static int StarsToFly(int price) { return price <= 0 ? 0 : (price < MaxStarCount ? price : MaxStarCount); }
    static float StarSpawnGap(int price) { return 0.1f - 0.0085f * static_cast<float>(price); }

    // Built part of an area, 0..1; an area without items counts as not started.
    static float Progress(int built, int count);
    static float FillWidth(float first, float end, int built, int count) { return first + Progress(built, count) * (end - first); }

    // A row of the area list.
    static DecorateMapState MapStateFor(int index, int currentArea, int zoneLevel, int currentItemCount);
};

}  // namespace ostrivo
