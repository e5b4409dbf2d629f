#pragma once

namespace engine {
class Transform;
}

namespace ostrivo {

// Plays one of the home screen's burst effects placed in the layout: the object shows and pops.
void PlayHomeEffect(engine::Transform* fx);

}  // namespace ostrivo
