#pragma once
// The seeds a unit has eaten, one counter per attribute. The counters, their names and their order are
// part of the save format. A counter can fall below 0 when a seed the unit never ate is undone.
#include <cstdint>

namespace Marovane::Runtime {

struct SeedInfo {
    int32_t 生命种子使用情况 = 0;
    int32_t 行动力种子使用情况 = 0;
    int32_t 力量种子使用情况 = 0;
    int32_t 魔力种子使用情况 = 0;
    int32_t 技巧种子使用情况 = 0;
    int32_t 敏捷种子使用情况 = 0;
    int32_t 幸运种子使用情况 = 0;
    int32_t 物理抗性种子使用情况 = 0;
    int32_t 魔法抗性种子使用情况 = 0;

    // The sum of the nine counters.
    int Count() const {
        return 生命种子使用情况 + 行动力种子使用情况 + 力量种子使用情况 + 魔力种子使用情况 +
               技巧种子使用情况 + 敏捷种子使用情况 + 幸运种子使用情况 + 物理抗性种子使用情况 +
               魔法抗性种子使用情况;
    }
    void Reset() { *this = SeedInfo{}; }

    bool operator==(const SeedInfo&) const = default;
};

}  // namespace Marovane::Runtime
