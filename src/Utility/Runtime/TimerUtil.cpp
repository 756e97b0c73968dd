#include "Utility/Runtime/TimerUtil.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Ostrel::Utility {

OrderedTable<int, std::unique_ptr<TimerInfo>> TimerUtil::clockDictionary;
std::stack<std::unique_ptr<TimerInfo>> TimerUtil::clockCache;
std::vector<int> TimerUtil::toRemoveClock;
int TimerUtil::clockTagCounter = 0;

std::unique_ptr<TimerInfo> TimerUtil::Take() {
    if (clockCache.empty()) return std::make_unique<TimerInfo>();
    auto info = std::move(clockCache.top());
    clockCache.pop();
    *info = TimerInfo{};
    return info;
}

int TimerUtil::Add(std::unique_ptr<TimerInfo> info) {
    info->tag = ++clockTagCounter;
    const int tag = info->tag;
    clockDictionary.Add(tag, std::move(info));
    return tag;
}

int TimerUtil::Register(float period, std::function<void()> onEnd) {
    auto info = Take();
    info->onEnd = std::move(onEnd);
    info->life = period;
    info->totalCount = info->remainingCount = 1;
    return Add(std::move(info));
}

int TimerUtil::Register(float period, int count, std::function<void(int)> multiOnEnd) {
    auto info = Take();
    info->multiOnEnd = std::move(multiOnEnd);
    info->life = period;
    info->totalCount = info->remainingCount = count;
    return Add(std::move(info));
}

void TimerUtil::UnRegister(int tag) {
    clockDictionary.Remove(tag);
}

bool TimerUtil::TryGet(int tag, TimerInfo& info) {
    auto* found = clockDictionary.Find(tag);
    if (!found) return false;
    info = **found;
    return true;
}

void TimerUtil::Update() {
    Update(engine::Runtime::Current().time().deltaTime());
}

void TimerUtil::Update(float deltaTime) {
    if (clockDictionary.empty()) return;
    toRemoveClock.clear();
    // The pass walks the tags as they stood at its start, so a callback may register or remove
    // timers: a new one waits for the next update, a removed one is skipped.
    for (int tag : clockDictionary.Keys()) {
        auto* entry = clockDictionary.Find(tag);
        if (!entry) continue;
        TimerInfo& t = **entry;
        if (t.remainingCount == 0) {
            toRemoveClock.push_back(tag);
            continue;
        }
        t.timed += deltaTime;
        if (t.timed < t.life) continue;
        const int number = t.totalCount - t.remainingCount + 1;
        // The callback sees its timer as it stood when it fired; the period and the count are taken
        // off afterwards. Copies, because the callback may remove its own timer.
        if (t.multiOnEnd) {
            auto callback = t.multiOnEnd;
            callback(number);
        } else if (t.onEnd) {
            auto callback = t.onEnd;
            callback();
        }
        auto* after = clockDictionary.Find(tag);
        if (!after) continue;
        TimerInfo& fired = **after;
        fired.timed -= fired.life;
        if (fired.remainingCount > 0) --fired.remainingCount;
    }
    for (int tag : toRemoveClock) {
        auto* entry = clockDictionary.Find(tag);
        if (!entry) continue;
        clockCache.push(std::move(*entry));
        clockDictionary.Remove(tag);
    }
}

void TimerUtil::Reset() {
    clockDictionary.Clear();
    while (!clockCache.empty()) clockCache.pop();
    toRemoveClock.clear();
    clockTagCounter = 0;
}

}  // namespace Ostrel::Utility
