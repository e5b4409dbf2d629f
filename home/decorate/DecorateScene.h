#pragma once
#include <memory>

namespace engine {
class GameObject;
}

namespace ostrivo {

struct HomeContext;

// Makes decoration's layout component types known to the layout loader.
void RegisterDecorateLayoutComponents();

// Hands the context to decoration's widgets in the home screen's tree and records the ones
// other parts read; the scene builder calls it before the screen is first enabled.
void ConnectDecorate(const std::shared_ptr<HomeContext>& context, engine::GameObject* root);

}  // namespace ostrivo
