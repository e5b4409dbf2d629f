/*
 * Checks path curves first on their own and then as the route of a tween. PointAt takes a share of
 * the path's length from 0 to 1, and PointPercentages tells at which share each given point lies.
 * The tween tests run through the PathTween fixture, whose manager reads and writes the shared
 * position, so the route begins wherever position is at the start. Time passes only through
 * Advance.
 */
#include "engine/tween/PathCurve.h"

#include "engine/tween/TweenManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

const std::vector<glm::vec3> kPoints = {{0, 0, 0}, {2, 0, 1}, {3, 0, 4}, {-1, 0, 6}, {-2, 0, 6}};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_LT(glm::distance(a, b), tolerance) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                              << b.y << ", " << b.z << ")";
}

TEST(PathCurve, PassesEveryPointAtItsPercentage) {
    for (PathType type : {PathType::CatmullRom, PathType::Linear}) {
        // Resolution affects how evenly the curve is walked, not where it goes, so even 1 must hit
        // the points.
        for (int resolution : {1, 10}) {
            const PathCurve path(kPoints, type, resolution);
            const std::vector<float> at = path.PointPercentages();
            ASSERT_EQ(at.size(), kPoints.size());
            EXPECT_EQ(at.front(), 0.0f);
            EXPECT_EQ(at.back(), 1.0f);
            EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
            for (std::size_t i = 0; i < kPoints.size(); ++i) ExpectNear(path.PointAt(at[i]), kPoints[i], 1e-4f);
            // The ends must be exact, not merely near, so that a finished walk rests on its last
            // point.
            EXPECT_EQ(path.PointAt(0.0f), kPoints.front());
            EXPECT_EQ(path.PointAt(1.0f), kPoints.back());
        }
    }
}

TEST(PathCurve, CatmullRomBendsAndWalksAtAnEvenSpeed) {
    const PathCurve curve(kPoints, PathType::CatmullRom, 10);
    const PathCurve straight(kPoints, PathType::Linear);
    // Both run through the same points, so any bend makes the curve longer than the straight
    // lines.
    EXPECT_GT(curve.Length(), straight.Length());
    // Between points the curve leaves the straight segments.
    EXPECT_GT(glm::distance(curve.PointAt(0.3f), straight.PointAt(0.3f)), 0.05f);

    // Steps of equal percentage cover nearly equal distances; more resolution, more even.
    auto unevenness = [](const PathCurve& path) {
        // Starts above any real step so that the first one replaces it.
        float shortest = 1e9f;
        float longest = 0.0f;
        glm::vec3 previous = path.PointAt(0.0f);
        for (int i = 1; i <= 200; ++i) {
            const glm::vec3 p = path.PointAt(i / 200.0f);
            const float step = glm::distance(previous, p);
            shortest = std::min(shortest, step);
            longest = std::max(longest, step);
            previous = p;
        }
        // 1 means a perfectly even walk; 1.3 means the longest of the 200 steps is 30 percent
        // longer than the shortest.
        return longest / shortest;
    };
    const float coarse = unevenness(PathCurve(kPoints, PathType::CatmullRom, 2));
    const float usual = unevenness(curve);
    const float fine = unevenness(PathCurve(kPoints, PathType::CatmullRom, 50));
    EXPECT_LT(usual, 1.3f);
    EXPECT_LT(fine, usual);
    EXPECT_LT(usual, coarse);
    EXPECT_LT(fine, 1.1f);
}

TEST(PathCurve, DegenerateInputs) {
    // No points gives the origin and a single point gives that point, whatever the percentage.
    EXPECT_EQ(PathCurve().PointAt(0.5f), glm::vec3(0.0f));
    const PathCurve one({{1, 2, 3}});
    EXPECT_EQ(one.PointAt(0.7f), glm::vec3(1, 2, 3));
    // Two equal points make a path of length zero, where dividing by the length would give no
    // usable number.
    const PathCurve still({{1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(still.PointAt(0.5f), glm::vec3(1, 1, 1));
    // A single waypoint from the start is a straight line.
    const PathCurve line({{0, 0, 0}, {4, 0, 0}}, PathType::CatmullRom, 10);
    ExpectNear(line.PointAt(0.25f), {1, 0, 0}, 1e-3f);
}

struct PathTween : ::testing::Test {
    TweenManager tweens;
    glm::vec3 position{5.0f, 0.0f, 5.0f};
    // Linear ease makes time and share of the path the same, so the tests can work out positions
    // by hand.
    Tween Walk(std::vector<glm::vec3> waypoints, float duration, PathOptions options = {}) {
        return tweens
            .Path([this] { return position; }, [this](const glm::vec3& p) { position = p; }, std::move(waypoints),
                  duration, options)
            .SetEase(Ease::Linear);
    }
};

TEST_F(PathTween, StartsWhereTheTargetIsAndPassesTheWaypoints) {
    // The first of kPoints is left out because the tween puts its own start, (5, 0, 5), in front
    // of the waypoints.
    const std::vector<glm::vec3> waypoints(kPoints.begin() + 1, kPoints.end());
    Walk(waypoints, 1.0f);
    std::vector<float> closest(waypoints.size(), 1e9f);
    const glm::vec3 start = position;
    for (int i = 0; i < 1000; ++i) {
        tweens.Advance(0.001f, 0.001f);
        if (i == 0) ExpectNear(position, start, 0.1f);
        for (std::size_t w = 0; w < waypoints.size(); ++w) {
            // No frame needs to fall right on a waypoint, so the nearest approach is kept. The
            // straight legs add up to about 13.6 units, roughly 0.014 per frame, well inside the
            // 0.03 allowed.
            closest[w] = std::min(closest[w], glm::distance(position, waypoints[w]));
        }
    }
    // A thousand float steps of 0.001 may add up to slightly less than 1, so one more step makes
    // sure the tween ends.
    tweens.Advance(0.01f, 0.01f);
    for (float d : closest) EXPECT_LT(d, 0.03f);
    EXPECT_EQ(position, waypoints.back());
}

TEST_F(PathTween, RelativeWaypointsAreOffsets) {
    // Both offsets count from the start (5, 0, 5), not from the waypoint before: the route is (6,
    // 0, 5), then (6, 0, 6). Its two legs are 1 long, so half the time ends at the corner.
    Walk({{1, 0, 0}, {1, 0, 1}}, 1.0f, {PathType::Linear, 10}).SetRelative();
    tweens.Advance(0.5f, 0.5f);
    ExpectNear(position, {6, 0, 5}, 1e-4f);
    tweens.Advance(0.5f, 0.5f);
    EXPECT_EQ(position, glm::vec3(6, 0, 6));
}

TEST_F(PathTween, IncrementalLoopsCarryOn) {
    Walk({{6, 0, 5}}, 1.0f, {PathType::Linear, 10}).SetLoops(3, LoopType::Incremental);
    tweens.Advance(2.5f, 2.5f);
    // Each loop moves one unit on from where the last one ended: 5 + 2 full loops + half a loop =
    // 7.5.
    ExpectNear(position, {7.5f, 0, 5}, 1e-4f);
}

}  // namespace
}  // namespace engine
