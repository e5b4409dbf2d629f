/*
 * Hands the layout registry one creator function per dialog type, all built by the same template.
 * A creator adds the dialog to the given object, passes it services and returns it.
 */
#include "home/challenge/ChallengeLayouts.h"

#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutRegistry.h"
#include "home/challenge/ChallengeServices.h"
#include "home/challenge/UIPopUpIntroChallenge.h"
#include "home/challenge/UIPopUpLoseMiniGame.h"
#include "home/challenge/UIPopUpTutorial.h"

namespace ostrivo {
namespace {

template <class T>
void Register(const std::string& name, const std::function<std::shared_ptr<ChallengeServices>()>& factory) {
    // The lambda keeps its own copy of the factory, since it can run after registration has
    // returned.
    engine::LayoutRegistry::RegisterComponent(name, [factory](engine::GameObject& go) -> engine::Component* {
        auto* dialog = go.AddComponent<T>();
        // Calling an empty std::function would throw, so without a factory the dialog keeps its
        // null services.
        if (factory) dialog->SetServices(factory());
        return dialog;
    });
}

}  // namespace

void RegisterChallengeLayoutComponents(std::function<std::shared_ptr<ChallengeServices>()> factory) {
    Register<UIPopUpIntroChallenge>("UIPopUpIntroChallenge", factory);
    Register<UIPopUpTutorial>("UIPopUpTutorial", factory);
    Register<UIPopUpLoseMiniGame>("UIPopUpLoseMiniGame", factory);
}

}  // namespace ostrivo
