#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventInGameConfig.h"
#include "level/board/BarrierFinish.h"
#include "tests/level/boat/BoatPlayFixture.h"

namespace ostrivo::boat_test {
namespace {

// Counts "onboatleavemap" per order number.
class LeaveCounter {
public:
    LeaveCounter() {
        EventBus()->RegisterListener(EventInGameConfig::OnBoatLeaveMap,
                                     EventDispatcher::Callback(this, 1, [this](const std::any& p) {
                                         if (const auto* d = std::any_cast<BoatLeaveMapData>(&p)) orders.push_back(d->BoatOder);
                                     }));
    }
    int Count(int order) const { return static_cast<int>(std::count(orders.begin(), orders.end(), order)); }
    std::vector<int> orders;
};

struct Route {
    const char* name;
    BoatAt boat;
    bool tailFirst;  // dragged backwards with the automatic flip off
};

class ChannelRoutingTest : public BoatPlayTest, public testing::WithParamInterface<Route> {};

// A lone boat leaves from every edge, lying along or across the board, on either side of the gate
// (a 4 x 4 board has its gate at x 0..2): it reaches the leave-board trigger, is credited once and
// counts once as leaving the board.
TEST_P(ChannelRoutingTest, EveryBoatReachesTheExitAndIsCreditedOnce) {
    const Route& route = GetParam();
    LeaveCounter leaves;
    GameManager::Instance()->RemoteConfigData().BoatAutoFlip = !route.tailFirst;
    Place(4, 4, {route.boat});
    BoatController* boat = Boats().at(0);
    const int order = boat->BoatOder;
    const int countdown = m_controller->TotalBoatInMap();
    if (route.tailFirst) {
        // Backwards along its own axis: bow up or right means a drag down or left.
        const float h = boat->transform()->localEulerAngles().y;
        glm::vec2 back(0, -60);
        if (h == 90) back = {-60, 0};
        if (h == 270) back = {60, 0};
        if (h == 180) back = {0, 60};
        Drag(*boat, back);
        EXPECT_TRUE(boat->CantControll);
    } else {
        Tap(*boat);
    }
    ASSERT_TRUE(RunUntilCredited({boat}, 20)) << route.name << " at " << boat->BoardPosition().x << ", "
                                              << boat->BoardPosition().z;
    Seconds(2);
    EXPECT_TRUE(boat->IsOutOfPacking);
    EXPECT_TRUE(boat->EndBoatExcute);
    EXPECT_EQ(TimesRemoved(order), 1);
    EXPECT_EQ(leaves.Count(order), 1);
    // The board countdown counts the boat once; pirates never count.
    EXPECT_EQ(m_controller->TotalBoatInMap(), countdown - (boat->IsPirateBoat ? 0 : 1));
    // Turned out at the gate: it went down through it.
    EXPECT_FLOAT_EQ(boat->CurrentBoatAcceleration.z, -1);
    EXPECT_GT(boat->BoardPosition().x, Channel().gate().first - 2.5f);
    EXPECT_LT(boat->BoardPosition().x, Channel().gate().second + 2.5f);
}

using T = lg::BoatType;
INSTANTIATE_TEST_SUITE_P(
    Edges, ChannelRoutingTest,
    testing::Values(Route{"top, left of the gate", {0, 2, 0, T::Small}, false},
                    Route{"top, right of the gate", {6, 0, 0, T::Big}, false},
                    Route{"right, upper half", {4, 1, 270, T::Medium}, false},
                    Route{"right, lower half", {4, 6, 270, T::Big}, false},
                    Route{"left, upper half", {2, 0, 90, T::Small}, false},
                    Route{"left, lower half", {0, 6, 90, T::Medium}, false},
                    Route{"bottom, left of the gate", {0, 4, 180, T::Medium}, false},
                    Route{"bottom, right of the gate", {6, 2, 180, T::Big}, false},
                    Route{"bottom, inside the gate", {4, 5, 180, T::Small}, false},
                    Route{"top, tail first", {2, 3, 180, T::Medium}, true},
                    Route{"right, tail first", {2, 4, 90, T::Small}, true},
                    Route{"left, tail first", {3, 2, 270, T::Big}, true},
                    Route{"bottom, tail first", {6, 2, 0, T::Medium}, true},
                    Route{"pirate", {2, 2, 270, T::Medium, 0, true}, false}),
    [](const testing::TestParamInfo<Route>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

}  // namespace
}  // namespace ostrivo::boat_test
