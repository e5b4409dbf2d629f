/*
 * Pairs a getter and a setter with waypoints and supplies the start, render and reset steps that
 * TweenCore leaves to its subclasses. The curve is derived from the waypoints and the target's
 * position at startup.
 */
#pragma once
// Internal to engine/tween: a position tween along a path through waypoints.
#include "engine/tween/PathCurve.h"
#include "engine/tween/TweenCore.h"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace engine::detail {

class PathCore final : public TweenCore {
public:
    PathCore(TweenManager& manager, std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
             std::vector<glm::vec3> waypoints, double duration, PathType type, int resolution);

    // Has no points until Startup has run.
    const PathCurve& Curve() const { return m_curve; }

protected:
    void Startup() override;
    void Render(int loop, double from, double to, bool includeFrom, bool callbacks) override;
    void ResetToStart() override;

private:
    std::function<glm::vec3()> m_getter;
    std::function<void(const glm::vec3&)> m_setter;
    // Kept as given; Startup adds the start position when the tween is relative.
    std::vector<glm::vec3> m_waypoints;
    PathType m_type;
    int m_resolution;
    PathCurve m_curve;
};

}  // namespace engine::detail
