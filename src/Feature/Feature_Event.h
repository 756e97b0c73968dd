#pragma once
// The level-event feature: the scripted events of the current level. Adding it does nothing yet;
// the action and condition handlers and the runs at the five trigger times join it with the level
// events.
#include "Feature/Feature_Base.h"

namespace Marovane::Runtime {

class Feature_Event : public Feature_Base {};

}  // namespace Marovane::Runtime
