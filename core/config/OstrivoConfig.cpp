/*
 * Prices boosters, draws random ints with exclusions, and turns contact normals or travel
 * directions into the side of a boat that was hit. The side is taken in world axes and turned by
 * the object's heading, rounded to a quarter turn, to give the side in its own frame. A direction
 * must lie almost exactly on an axis to match; others take a fallback side.
 */
#include "core/config/OstrivoConfig.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/physics/Collision.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Transform.h"

namespace ostrivo {
namespace {

// Which quarter a heading falls in; the bounds 135, 225 and 315 belong to the quarter below them.
enum class Quarter { Right, Back, Left, Front };

// Rounds to the nearest quarter turn: 100 gives Right, 200 Back, 300 Left, and 20 or 340 Front.
// The enumerator order also picks the row of kTable, so the two must change together.
Quarter QuarterOf(float heading) {
    if (heading >= 45.0f && heading <= 135.0f) return Quarter::Right;
    if (heading > 135.0f && heading <= 225.0f) return Quarter::Back;
    if (heading > 225.0f && heading <= 315.0f) return Quarter::Left;
    return Quarter::Front;
}

float HeadingOf(const engine::Transform& object) { return object.eulerAngles().y; }

// Relies on HitDirection running Forward, Right, Back, Left, a quarter turn apart. quarterTurns
// must not be negative, as % could then give a negative result; three turns stand for one back, so
// Back (2) with 3 gives 5 % 4 = 1, Right.
HitDirection Turned(HitDirection r, int quarterTurns) {
    return static_cast<HitDirection>((static_cast<int>(r) + quarterTurns) % 4);
}

// A side of the world turned into the object's frame.
HitDirection TurnedByHeading(const engine::Transform& object, HitDirection r) {
    switch (QuarterOf(HeadingOf(object))) {
        case Quarter::Right: return Turned(r, 3);  // r - 1, wrapping Forward to Left
        case Quarter::Back: return Turned(r, 2);
        case Quarter::Left: return Turned(r, 1);
        case Quarter::Front: return r;
    }
    return r;
}

// A uniform draw in [0, count) from the engine's generator, for counts past int's range.
std::uint32_t DrawBelow(std::uint64_t count) {
    if (count <= static_cast<std::uint64_t>(INT_MAX)) {
        return static_cast<std::uint32_t>(engine::Random::Range(0, static_cast<int>(count)));
    }
    // Draws at or past the largest multiple of count within 2^32 are repeated, since % would
    // otherwise favour the low results. For a count of 3,000,000,000 the limit is 3,000,000,000
    // too.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % count);
    std::uint64_t r;
    do {
        r = engine::Random::Generator()();
    } while (r >= limit);
    return static_cast<std::uint32_t>(r % count);
}

}  // namespace

int OstrivoConfig::GetBoosterPrice(TypeBoosterIngame type) {
    switch (type) {
        case TypeBoosterIngame::AddSlot: return ExtraSlotPrice;
        case TypeBoosterIngame::Shuffle: return ShufflePrice;
        case TypeBoosterIngame::Remove: return OctopusPrice;
        case TypeBoosterIngame::Revival: return RevivePrice;
        default: return 0;
    }
}

int OstrivoConfig::RandomDifferentElements(int minValue, int maxValue, const std::vector<int>& element) {
    // Count what is left instead of drawing again and again: a list that covers the range would
    // otherwise never end.
    std::vector<int> taken;
    taken.reserve(element.size());
    for (int v : element) {
        if (v >= minValue && v < maxValue) taken.push_back(v);
    }
    // Sorted for the walk below, and without duplicates, which would be counted twice in `left`
    // and stepped over twice.
    std::sort(taken.begin(), taken.end());
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    // 64-bit, because the full int range holds more values than an int can count. An empty or
    // reversed range counts as 0 and ends in the throw.
    const std::int64_t span = maxValue > minValue ? std::int64_t{maxValue} - minValue : 0;
    const std::int64_t left = span - static_cast<std::int64_t>(taken.size());
    if (left <= 0) {
        throw std::invalid_argument("RandomDifferentElements: every value of [" + std::to_string(minValue) + ", " +
                                    std::to_string(maxValue) + ") is excluded");
    }
    // The pick-th free value: step over the taken values below it, in order.
    std::int64_t value = minValue + static_cast<std::int64_t>(DrawBelow(static_cast<std::uint64_t>(left)));
    // With [1, 6) and 2, 3 excluded, three values are left; a draw of 1 starts at 2, steps over 2
    // and 3 and ends at 4.
    for (int t : taken) {
        if (t <= value) ++value;
        else break;
    }
    return static_cast<int>(value);
}

bool OstrivoConfig::ApproximatelyEqual(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 9.9999994e-11f;
}

HitDirection OstrivoConfig::ReturnDirection(const glm::vec3& firstContactNormal) {
    if (ApproximatelyEqual(firstContactNormal, {1, 0, 0})) return HitDirection::Left;
    if (ApproximatelyEqual(firstContactNormal, {-1, 0, 0})) return HitDirection::Right;
    if (ApproximatelyEqual(firstContactNormal, {0, 0, 1})) return HitDirection::Back;
    return HitDirection::Forward;
}

HitDirection OstrivoConfig::ReturnDirection(std::span<const glm::vec3> contactNormals) {
    return contactNormals.empty() ? HitDirection::Forward : ReturnDirection(contactNormals.front());
}

HitDirection OstrivoConfig::ReturnDirection(const engine::Collision& collision) {
    return collision.contacts.empty() ? HitDirection::Forward : ReturnDirection(collision.contacts.front().normal);
}

HitDirection OstrivoConfig::ReturnDirectionLocal(const engine::Transform& object, const engine::Collision& collision) {
    return TurnedByHeading(object, ReturnDirection(collision));
}

HitDirection OstrivoConfig::ReturnDirectionLocal(const engine::Transform& object, const glm::vec3& boatRuningDirection) {
    int column = 3;  // any other direction
    if (ApproximatelyEqual(boatRuningDirection, {0, 0, 1})) column = 0;
    else if (ApproximatelyEqual(boatRuningDirection, {0, 0, -1})) column = 1;
    else if (ApproximatelyEqual(boatRuningDirection, {-1, 0, 0})) column = 2;
    using H = HitDirection;
    // Rows follow Quarter; columns are +z, -z, -x and the rest, +x included. For the four axes a
    // cell equals the contact version's answer for a normal that way: heading 90 with +z is Back
    // turned by 3, Right.
    static constexpr H kTable[4][4] = {
        {H::Right, H::Left, H::Forward, H::Back},  // 45 to 135
        {H::Forward, H::Back, H::Left, H::Right},  // above 135 to 225
        {H::Left, H::Right, H::Back, H::Forward},  // above 225 to 315
        {H::Back, H::Forward, H::Right, H::Left},  // below 45 or above 315
    };
    return kTable[static_cast<int>(QuarterOf(HeadingOf(object)))][column];
}

HitDirection OstrivoConfig::ReturnDirectionLocal(const engine::Transform& object,
                                                 std::span<const glm::vec3> contactNormals) {
    // An empty span is Forward before the turn, so with a heading of 90 it comes out as Left.
    return TurnedByHeading(object, ReturnDirection(contactNormals));
}

bool OstrivoConfig::IsBoatRotating(const engine::Transform& transform) {
    const float heading = HeadingOf(transform);
    // Exact on purpose: headings of whole degrees read back exactly.
    return !(heading == 0.0f || heading == 90.0f || heading == 180.0f || heading == 270.0f);
}

}  // namespace ostrivo
