/*
 * Clears the registry before registering, so repeating OnAdd leaves no earlier entries.
 */
#include "Feature/Feature_Affix.h"

namespace Marovane::Runtime {

void Feature_Affix::OnAdd() {
    DB.Clear();
    RegisterKinds();
}

}  // namespace Marovane::Runtime
