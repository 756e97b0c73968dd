#pragma once
// The console feature: the first feature of the world; it has no work of its own.
#include "Feature/Feature_Base.h"

namespace Marovane::Runtime {

class Feature_Console : public Feature_Base {};

}  // namespace Marovane::Runtime
