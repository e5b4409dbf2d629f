#pragma once
#include "engine/anim/SkeletonComponent.h"

namespace engine {

// A figure on the board, drawn at its object's position over the world while enabled (see
// WorldOverlay for which covers which); one figure unit is one world unit times the object's
// scale. A figure whose right side points to -x is drawn mirrored.
class SkeletonAnimation : public SkeletonComponent {
public:
    ~SkeletonAnimation() override;

    void OnEnable() override;
    void OnDisable() override;

    void Draw(Painter& painter) const;

protected:
    const char* KindName() const override { return "SkeletonAnimation"; }

private:
    int m_overlay = 0;
};

}  // namespace engine
