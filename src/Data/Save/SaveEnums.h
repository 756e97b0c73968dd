#pragma once
// The enumerations the save records carry, with only the members the records themselves need. Their
// numbers are what the save files store; every other value of the full enumerations (the data
// assets' characters, items and skills) passes through a record unchanged. The full enumerations
// replace these when the data assets define them.
#include <cstdint>

namespace Marovane::Runtime {

enum class EM_Role : int32_t { 无 = 0 };

enum class EM_Gender : int32_t { 无 = 0, 男性 = 1, 女性 = 2 };

enum class EM_Faction : int32_t { 无 = 0, 玩家 = 1, 友方 = 2, 敌人 = 3, 中立 = 4 };

enum class EM_Item : int32_t { 无 = 0 };

enum class EM_Skill : int32_t { 无 = 0 };

enum class EM_RobotActionType : int32_t {
    无 = 0,
    先知 = 1,
    行军 = 2,
    固守 = 3,
    警戒 = 4,
    冲锋 = 5,
    补给 = 6
};

}  // namespace Marovane::Runtime
