// The save slots' joins with the level events (their fired counts, the events a level has) and the
// turn flow (stopped before the game is cleared).
#include "Feature/Feature_Save.h"

#include "Feature/Feature_Operate.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

void Feature_Save::WriteLevelEvents(Save&) {}

void Feature_Save::CheckLevelEvents(const Save&, std::string&) {}

void Feature_Save::StopOperation() {
    if (Global::OPERATE) Global::OPERATE->Stop();
}

}  // namespace Marovane::Runtime
