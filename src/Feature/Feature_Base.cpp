/*
 * Lets a feature take itself out of the registered world, keyed by its runtime type.
 */
#include "Feature/Feature_Base.h"

#include <typeindex>

#include "Feature/GameWorld.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

void Feature_Base::RemoveSelf() {
    if (Global::WORLD) Global::WORLD->RemoveFeature(std::type_index(typeid(*this)));
}

}  // namespace Marovane::Runtime
