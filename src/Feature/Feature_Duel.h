#pragma once
// The duel feature: the composed duel between a challenger and an acceptor. Adding it does nothing;
// the composition and resolution operations join it with the duel rules.
#include "Feature/Feature_Base.h"

namespace Marovane::Runtime {

class Feature_Duel : public Feature_Base {};

}  // namespace Marovane::Runtime
