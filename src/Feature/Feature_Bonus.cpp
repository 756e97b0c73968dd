/*
 * Fills the bonus rule registry from empty whenever the feature is added.
 */
#include "Feature/Feature_Bonus.h"

namespace Marovane::Runtime {

void Feature_Bonus::OnAdd() {
    DB.Clear();
    RegisterKinds();
}

}  // namespace Marovane::Runtime
