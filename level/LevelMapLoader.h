#pragma once
#include <vector>

namespace ostrivo {

// The payload of "onboatleavemap": the boat that crossed the board's edge. A pirate never counts
// towards the boats still to be freed.
struct BoatLeaveMapData {
    int BoatOder = 0;
    bool IsPirate = false;
};

// The map loader as level play calls it; the map loader implements it.
class LevelMapLoader {
public:
    virtual ~LevelMapLoader() = default;

    // Places the board without the boats whose order numbers are listed, sets the controller's
    // LevelBoatCount and calls its InitLevel when done.
    virtual void LoadMap(const std::vector<int>& arrayBoatRemoved) = 0;
    virtual void UnloadCurrentMap() = 0;
    // No boat placed by this load is active and still on the board.
    virtual bool IsAllBoatOutParking() const = 0;
    // No bomb boat is active and still on the board.
    virtual bool IsFinishLevelLimitStep() const = 0;
    // A boat that is still on the board is driving.
    virtual bool IsAnyBoatMovingOnBoard() const = 0;
    virtual bool IsPirateBoat(int boatOder) const = 0;
};

}  // namespace ostrivo
