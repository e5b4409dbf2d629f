#pragma once
#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace engine {

enum class PathType { Linear, CatmullRom };

// A path through points, walked by arc length so a linear tween moves at an even speed.
// Catmull-Rom segments are measured with `resolution` samples each; more samples, truer speed.
class PathCurve {
public:
    PathCurve() = default;
    PathCurve(std::vector<glm::vec3> points, PathType type = PathType::CatmullRom, int resolution = 10);

    const std::vector<glm::vec3>& Points() const { return m_points; }
    float Length() const { return m_lengths.empty() ? 0.0f : m_lengths.back(); }
    // 0..1 along the length; each point of the path is passed exactly at its percentage.
    glm::vec3 PointAt(float percentage) const;
    // Where each point lies along the path, 0 for the first and 1 for the last.
    std::vector<float> PointPercentages() const;

private:
    glm::vec3 OnSegment(std::size_t segment, float t) const;

    std::vector<glm::vec3> m_points;
    PathType m_type = PathType::CatmullRom;
    int m_samples = 1;            // per segment
    std::vector<float> m_lengths; // cumulative, at every sample; front is 0
};

}  // namespace engine
