#include "Feature/Feature_Operate.h"

namespace Marovane::Runtime {

// The level's states and their rows join the table with the turn flow.
void Feature_Operate::OnAdd() {}

}  // namespace Marovane::Runtime
