/*
 * Runs listener calls from the UiEvent template under the engine's guard.
 */
#include "engine/ui/UiEvent.h"

#include "engine/runtime/Engine.h"

namespace engine {

void UiEventGuard(const std::function<void()>& fn) { Engine::Guard("UI event listener", fn); }

}  // namespace engine
