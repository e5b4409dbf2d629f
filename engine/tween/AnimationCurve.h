#pragma once
#include <vector>

namespace engine {

// One key of a curve. Tangents are slopes (value per second); an infinite tangent on either
// side of a segment holds the left key's value until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve through keyframes, cubic Hermite between neighbours, held flat before the first key
// and after the last. Used as data (scale along a curve) and as a tween's easing.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line and an ease-in-out (flat tangents) between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    const std::vector<Keyframe>& Keys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }
    // Keeps the keys ordered by time; a key at the time of an existing one replaces it.
    void AddKey(const Keyframe& key);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    float StartTime() const;
    float EndTime() const;

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace engine
