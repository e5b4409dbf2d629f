#pragma once
#include <functional>
#include <memory>

namespace ostrivo {

class ChallengeServices;

// Makes the challenge dialogs' component types known to the layout loader; each dialog made gets
// its services from `factory`. Nothing in the game opens them: a layout that names them binds them.
void RegisterChallengeLayoutComponents(std::function<std::shared_ptr<ChallengeServices>()> factory);

}  // namespace ostrivo
