/*
 * Forwards the building calls of a Sequence handle to its SequenceCore, which checks and stores
 * the items. Each call locks the handle first and does nothing if the core is gone, yet still
 * returns the handle so that chains keep working.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

// The cast is unchecked: a Sequence handle must refer to a SequenceCore.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return core ? static_cast<detail::SequenceCore*>(core.get()) : nullptr;
}

}  // namespace

Sequence& Sequence::Append(const TweenRef& tween) {
    // The locked pointer stays in a local because the raw pointer taken from it must not outlive
    // it.
    auto core = Lock();
    // A tween that is gone locks to null; SequenceCore::Insert reports and refuses that.
    if (auto* s = AsSequence(core)) s->Insert(s->AppendTime(), tween.m_core.lock(), "Append");
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    auto core = Lock();
    if (auto* s = AsSequence(core)) s->Insert(s->LastTweenTime(), tween.m_core.lock(), "Join");
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenRef& tween) {
    auto core = Lock();
    if (auto* s = AsSequence(core)) s->Insert(atPosition, tween.m_core.lock(), "Insert");
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto core = Lock();
    if (auto* s = AsSequence(core)) s->InsertCallback(s->AppendTime(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    auto core = Lock();
    if (auto* s = AsSequence(core)) s->InsertCallback(atPosition, std::move(callback));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto core = Lock();
    if (auto* s = AsSequence(core)) s->AddInterval(seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto core = Lock();
    // The flag selects the front of the timeline.
    if (auto* s = AsSequence(core)) s->AddInterval(seconds, true);
    return *this;
}

}  // namespace engine
