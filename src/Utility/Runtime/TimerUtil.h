#pragma once
// Countdown timers, single or repeating, known by integer tags from 1 that are never reused. A timer
// fires at most once per update, carrying the overshoot into its next period; a finished timer stays
// visible until the next update removes it. The owner calls Update once per frame.
#include <functional>
#include <memory>
#include <stack>
#include <vector>

#include "Utility/Runtime/OrderedTable.h"
#include "Utility/Runtime/TimerInfo.h"

namespace Ostrel::Utility {

class TimerUtil {
public:
    // A single timer: fires once, `period` seconds from now.
    static int Register(float period, std::function<void()> onEnd);
    // A repeating timer: fires `count` times (negative: for ever), passing the firing's number from 1.
    static int Register(float period, int count, std::function<void(int)> multiOnEnd);
    static void UnRegister(int tag);
    static bool TryGet(int tag, TimerInfo& info);
    // Advances every timer by the engine's scaled delta time of this frame.
    static void Update();
    // Advances every timer by deltaTime seconds.
    static void Update(float deltaTime);
    // Drops every timer and starts the tags again from 1 (a fresh run of the game, or a test).
    static void Reset();

private:
    static int Add(std::unique_ptr<TimerInfo> info);
    static std::unique_ptr<TimerInfo> Take();

    static OrderedTable<int, std::unique_ptr<TimerInfo>> clockDictionary;
    static std::stack<std::unique_ptr<TimerInfo>> clockCache;
    static std::vector<int> toRemoveClock;
    static int clockTagCounter;
};

}  // namespace Ostrel::Utility
