/*
 * Measures a path once on construction and then finds points by distance travelled. The
 * constructor fills a table of cumulative lengths, PointAt searches it to turn a share of the
 * length into a segment and a local t, and OnSegment computes the position.
 */
#include "engine/tween/PathCurve.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

// A straight segment is measured exactly by one sample; for curves a resolution below 1 counts as
// 1. With fewer than two points there is no segment and the table stays empty.
PathCurve::PathCurve(std::vector<glm::vec3> points, PathType type, int resolution)
    : m_points(std::move(points)), m_type(type), m_samples(type == PathType::Linear ? 1 : std::max(1, resolution)) {
    if (m_points.size() < 2) return;
    const std::size_t segments = m_points.size() - 1;
    // One entry per sample plus the leading 0, so point i sits at index i * m_samples. PointAt and
    // PointPercentages both depend on this layout.
    m_lengths.reserve(segments * m_samples + 1);
    m_lengths.push_back(0.0f);
    glm::vec3 previous = m_points.front();
    for (std::size_t s = 0; s < segments; ++s) {
        for (int j = 1; j <= m_samples; ++j) {
            const glm::vec3 p = OnSegment(s, static_cast<float>(j) / static_cast<float>(m_samples));
            m_lengths.push_back(m_lengths.back() + glm::distance(previous, p));
            previous = p;
        }
    }
}

glm::vec3 PathCurve::OnSegment(std::size_t segment, float t) const {
    const glm::vec3& p1 = m_points[segment];
    const glm::vec3& p2 = m_points[segment + 1];
    // Returning the stored points at the ends keeps rounding out, so neighbouring segments meet
    // exactly.
    if (t <= 0.0f) return p1;
    if (t >= 1.0f) return p2;
    if (m_type == PathType::Linear) return p1 + (p2 - p1) * t;
    // Phantom ends mirror the neighbour, so the path leaves its first point and reaches its last
    // without a kink toward a missing neighbour.
    const glm::vec3 p0 = segment > 0 ? m_points[segment - 1] : p1 * 2.0f - p2;
    const glm::vec3 p3 = segment + 2 < m_points.size() ? m_points[segment + 2] : p2 * 2.0f - p1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 PathCurve::PointAt(float percentage) const {
    if (m_points.empty()) return glm::vec3(0.0f);
    if (m_points.size() == 1 || percentage <= 0.0f) return m_points.front();
    if (percentage >= 1.0f) return m_points.back();
    const float total = m_lengths.back();
    // With no length to walk, as when the points coincide, the path stays at its first point.
    if (total <= 0.0f) return m_points.front();

    const float wanted = percentage * total;
    // The last sample at or before the wanted length; the sample after it is strictly longer.
    auto after = std::upper_bound(m_lengths.begin(), m_lengths.end(), wanted);
    // Rounding can make `wanted` equal to the total, and then no sample lies beyond it.
    if (after == m_lengths.end()) return m_points.back();
    const auto index = static_cast<std::size_t>(after - m_lengths.begin()) - 1;
    const float span = *after - m_lengths[index];
    const float fraction = span > 0.0f ? (wanted - m_lengths[index]) / span : 0.0f;
    // With 10 samples per segment, index 23 and fraction 0.5 give segment 2 and t = (3 + 0.5) / 10
    // = 0.35.
    const std::size_t segment = index / m_samples;
    const float t = (static_cast<float>(index % m_samples) + fraction) / static_cast<float>(m_samples);
    return OnSegment(segment, t);
}

// The last point is set to exactly 1 instead of being divided out, so a path of one point yields
// just 1 and an empty path yields nothing. Points that coincide with their predecessor share its
// percentage, except the last.
std::vector<float> PathCurve::PointPercentages() const {
    std::vector<float> result;
    if (m_points.empty()) return result;
    const float total = Length();
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        if (i + 1 == m_points.size()) {
            result.push_back(1.0f);
        } else if (total <= 0.0f) {
            result.push_back(0.0f);
        } else {
            result.push_back(m_lengths[i * m_samples] / total);
        }
    }
    return result;
}

}  // namespace engine
