/*
 * Derives the curtain's opacity and input blocking afresh from the animator on each call.
 */
#include "core/visuals/CloudCurtain.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace ostrivo {

void FollowCloudCurtain(const engine::Animator& clouds, engine::CanvasGroup& group) {
    const std::string& state = clouds.currentStateName();
    const float t = std::min(1.0f, clouds.normalizedTime());
    // Stays 0 in other states; a quarter into "Opening" gives 0.75.
    float alpha = 0;
    if (state == "Closing") alpha = t;
    if (state == "Closed") alpha = 1;
    if (state == "Opening") alpha = 1 - t;
    group.SetAlpha(alpha);
    group.SetBlocksRaycasts(alpha > 0);
}

}  // namespace ostrivo
