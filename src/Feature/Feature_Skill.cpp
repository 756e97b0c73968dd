#include "Feature/Feature_Skill.h"

namespace Marovane::Runtime {

void Feature_Skill::OnAdd() {
    DB.Clear();
    // The concrete rules of the family are registered here as they are written.
}

}  // namespace Marovane::Runtime
