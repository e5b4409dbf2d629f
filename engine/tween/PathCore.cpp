/*
 * Moves a target along a PathCurve by reading its position once in Startup and writing positions
 * through the setter afterwards. Startup builds the curve, so it has to run before Render or
 * ResetToStart.
 */
#include "engine/tween/PathCore.h"

#include <algorithm>

namespace engine::detail {

PathCore::PathCore(TweenManager& manager, std::function<glm::vec3()> getter,
                   std::function<void(const glm::vec3&)> setter, std::vector<glm::vec3> waypoints, double duration,
                   PathType type, int resolution)
    : TweenCore(manager, duration),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_waypoints(std::move(waypoints)),
      m_type(type),
      m_resolution(resolution) {}

// The path starts where the target stands when the tween starts.
void PathCore::Startup() {
    const glm::vec3 start = m_getter();
    std::vector<glm::vec3> points;
    points.reserve(m_waypoints.size() + 1);
    points.push_back(start);
    // Relative waypoints are offsets from the start, not from the waypoint before them.
    for (const glm::vec3& p : m_waypoints) points.push_back(m_relative ? start + p : p);
    m_curve = PathCurve(std::move(points), m_type, m_resolution);
}

void PathCore::Render(int loop, double, double to, bool, bool) {
    // Eases that overshoot are held at the ends of the path.
    const float along = std::clamp(EasedFraction(to), 0.0f, 1.0f);
    glm::vec3 p = m_curve.PointAt(along);
    // Each finished loop shifts the path by its end-to-start offset: a path from x = 0 to 10 is
    // moved by 20 in loop 2.
    if (m_loopType == LoopType::Incremental && loop > 0) {
        const auto& points = m_curve.Points();
        p += (points.back() - points.front()) * static_cast<float>(loop);
    }
    m_setter(p);
}

void PathCore::ResetToStart() { m_setter(m_curve.PointAt(0.0f)); }

}  // namespace engine::detail
