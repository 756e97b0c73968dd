#include "Feature/Feature_Setting.h"
#include "engine/core/Runtime.h"

namespace Marovane::Runtime {

// Apart from the settings file, so that the file handling builds without the engine's runtime
// (the fuzzers link it on its own).
void Feature_Setting::TimeScale(float scale) {
    if (engine::Runtime::HasCurrent()) engine::Runtime::Current().time().setTimeScale(scale);
}

}  // namespace Marovane::Runtime
