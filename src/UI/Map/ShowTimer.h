#pragma once
// How long a banner or title has shown, in unscaled time (they go on while game time stands still).
#include "engine/core/Runtime.h"

namespace Marovane::Runtime {

struct ShowTimer {
    float seconds = 0;
    void Restart() { seconds = 0; }
    // Adds this frame's unscaled time; whether the duration has been reached.
    bool Advance(float duration) {
        if (engine::Runtime::HasCurrent()) seconds += engine::Runtime::Current().time().unscaledDeltaTime();
        return seconds >= duration;
    }
};

}  // namespace Marovane::Runtime
