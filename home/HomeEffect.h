#pragma once

namespace engine {
class Transform;
}

namespace ostrivo {

// Plays one of the home screen's effects placed in the layout: the object shows and its particles
// (and those of its children) start a fresh run.
void PlayHomeEffect(engine::Transform* fx);

}  // namespace ostrivo
