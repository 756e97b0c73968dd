#pragma once
// One countdown timer of TimerUtil.
#include <functional>

namespace Ostrel::Utility {

struct TimerInfo {
    int tag = 0;
    float timed = 0.0f;  // seconds since the last firing
    float life = 0.0f;   // the period in seconds
    int totalCount = 0;  // firings in all; negative: without end
    int remainingCount = 0;
    std::function<void(int)> multiOnEnd;  // the repeating form's callback, given the firing's number
    std::function<void()> onEnd;          // the single form's callback
};

}  // namespace Ostrel::Utility
