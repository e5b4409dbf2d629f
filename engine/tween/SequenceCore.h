#pragma once
// Internal to engine/tween: a timeline of nested tweens and callbacks.
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(TweenManager& manager);

    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
        double End() const { return tween ? start + tween->SpanInParent() : start; }
    };

    // Each returns false (and logs why) when the sequence can no longer change or the tween
    // cannot be nested.
    bool Insert(double at, std::shared_ptr<TweenCore> tween, std::string_view operation);
    bool InsertCallback(double at, std::function<void()> callback);
    bool AddInterval(double seconds, bool prepend);
    double AppendTime() const { return m_duration; }
    double LastTweenTime() const { return m_lastTweenStart; }

    bool Targets(const void* key) const override;
    bool TargetsAlive() const override;

protected:
    void Render(int loop, double from, double to, bool includeFrom, bool callbacks) override;
    void BeginCycle(bool callbacks) override;
    void ResetToStart() override;

private:
    bool CanChange(std::string_view operation) const;
    void Place(Item item);
    double EasedTime(double cycleTime) const;

    std::vector<Item> m_items;  // by start time; equal starts keep the order they were added in
    double m_lastTweenStart = 0.0;
};

}  // namespace engine::detail
