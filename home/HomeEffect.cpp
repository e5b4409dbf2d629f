/*
 * Shows an effect object and restarts its particles from empty; a null transform is ignored, and
 * an object without a ParticleSystem is just shown.
 */
#include "home/HomeEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/runtime/GameObject.h"

namespace ostrivo {

void PlayHomeEffect(engine::Transform* fx) {
    if (!fx) return;
    engine::GameObject* go = fx->gameObject();
    go->SetActive(true);
    // A burst played again starts afresh.
    if (auto* particles = go->GetComponent<engine::ParticleSystem>()) {
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        particles->Play();
    }
}

}  // namespace ostrivo
