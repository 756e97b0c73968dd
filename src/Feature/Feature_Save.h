#pragma once
// The save-slot feature: writes and reads the player's save slots. Adding it does nothing; the slot
// operations join it with the save screens.
#include "Feature/Feature_Base.h"

namespace Marovane::Runtime {

class Feature_Save : public Feature_Base {};

}  // namespace Marovane::Runtime
