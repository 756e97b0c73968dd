#include "Feature/Feature_Bonus.h"

namespace Marovane::Runtime {

void Feature_Bonus::OnAdd() {
    DB.Clear();
    // The concrete rules of the family are registered here as they are written.
}

}  // namespace Marovane::Runtime
