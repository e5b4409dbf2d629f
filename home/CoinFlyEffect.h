#pragma once
#include <functional>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Transform;
}

namespace ostrivo {

// A burst of pooled coins around a point that then fly, one after another, to an end point.
// Bound in layouts and animations; no code calls it.
class CoinFlyEffect : public engine::Component {
public:
    std::string coinTemplate = "UICoinFly";
    int amountCoin = 20;
    float radius = 250;  // canvas units at a 1080-wide screen
    float delayDelta = 0.05f;
    float scaleDuration = 0.3f;
    float moveDuration = 0.8f;
    engine::Ref<engine::Transform> parentCoin;
    engine::Ref<engine::Transform> endPoint;

    void FlyCoin(float delayFxTime, std::function<void()> doFinish);
};

}  // namespace ostrivo
