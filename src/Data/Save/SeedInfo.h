#pragma once
// The seeds a unit has eaten, one counter per attribute. The counters, their names and their order are
// part of the save format. The seed operations belong to the unit record.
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

    bool operator==(const SeedInfo&) const = default;
};

}  // namespace Marovane::Runtime
