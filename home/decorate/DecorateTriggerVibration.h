#pragma once
#include <functional>
#include <string>

#include "engine/runtime/Component.h"

namespace ostrivo {

// A light haptic when the item's figure on the same object reaches its "appear" event.
class DecorateTriggerVibration : public engine::Component {
public:
    static constexpr const char* EventName = "appear";

    ~DecorateTriggerVibration() override;

    // The area view hands in the haptic.
    void SetHaptic(std::function<void()> haptic) { m_haptic = std::move(haptic); }

    void Start() override;
    void OnEvent(const std::string& name);

private:
    std::function<void()> m_haptic;
    int m_subscription = 0;
};

}  // namespace ostrivo
