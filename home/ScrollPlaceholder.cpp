/*
 * Counts a page as shown only while its parents are active too.
 */
#include "home/ScrollPlaceholder.h"

#include "engine/runtime/GameObject.h"

namespace ostrivo {

bool ScrollPlaceholder::IsShown() const { return gameObject()->activeInHierarchy(); }

}  // namespace ostrivo
