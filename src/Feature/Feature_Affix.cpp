#include "Feature/Feature_Affix.h"

namespace Marovane::Runtime {

void Feature_Affix::OnAdd() {
    DB.Clear();
    // The concrete rules of the family are registered here as they are written.
}

}  // namespace Marovane::Runtime
