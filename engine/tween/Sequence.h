#pragma once
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

// A timeline of tweens and callbacks that plays as one tween. Build it before it starts: once it
// has played its first step, adding to it is refused. A nested tween's own time scale and update
// mode are ignored; its delay shifts it within the sequence.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    // At the end of what is there so far.
    Sequence& Append(const TweenRef& tween);
    // At the start of the last tween added.
    Sequence& Join(const TweenRef& tween);
    Sequence& Insert(float atPosition, const TweenRef& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);
    Sequence& AppendInterval(float seconds);
    // Moves everything already there later by `seconds`.
    Sequence& PrependInterval(float seconds);

private:
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}
    friend class TweenManager;
};

}  // namespace engine
