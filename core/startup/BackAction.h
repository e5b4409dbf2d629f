#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace ostrivo {

// An action for the back key. Copies are the same action, so the one that was pushed is the one
// that can be removed; an empty BackAction means "no action".
class BackAction {
public:
    BackAction() = default;
    explicit BackAction(std::function<void()> action)
        : m_action(action ? std::make_shared<std::function<void()>>(std::move(action)) : nullptr) {}

    void operator()() const {
        if (m_action) (*m_action)();
    }
    explicit operator bool() const { return m_action != nullptr; }
    bool operator==(const BackAction& other) const { return m_action == other.m_action; }

private:
    std::shared_ptr<std::function<void()>> m_action;
};

}  // namespace ostrivo
