/*
 * Pulls numbers read from a save into their ranges, every check passing through Clamp, which
 * returns the nearest bound and logs a warning naming the owner. The level and durability bounds
 * come from the configuration and the item table, so both must be loaded before a save is read.
 */
#include "Data/Save/LoadLimits.h"

#include <algorithm>

#include "Data/Role/SeedInfo.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime::LoadLimits {

using Ostrel::Utility::DebugUtil;

int Clamp(int value, int lo, int hi, const std::string& what) {
    // Raising hi to at least lo meets std::clamp's precondition; a range of 0..-5 therefore yields
    // 0.
    const int result = std::clamp(value, lo, std::max(lo, hi));
    if (result != value)
        DebugUtil::LogWarning(what + " " + std::to_string(value) + " 超出范围 " + std::to_string(lo) + ".." +
                                  std::to_string(hi) + ", 按 " + std::to_string(result) + " 读取",
                              DebugUtil::橙);
    return result;
}

int Level(int level, const std::string& who) {
    // Until the configuration is loaded the cap is 1, so any level reads as 1.
    const int max = SO_Config::CONFIG ? SO_Config::CONFIG->MAX_LEVEL : 1;
    return Clamp(level, 1, max, who + " 的等级");
}

int Exp(int exp, const std::string& who) {
    return Clamp(exp, 0, 99, who + " 的经验值");
}

SeedInfo Seeds(const SeedInfo& s, const std::string& who) {
    auto one = [&](int counter, const char* name) {
        // The bounds are symmetric: -1200 becomes -999.
        return Clamp(counter, -MAX_SEED_COUNT, MAX_SEED_COUNT, who + " 的" + name);
    };
    SeedInfo r;
    r.生命种子使用情况 = one(s.生命种子使用情况, "生命种子使用情况");
    r.行动力种子使用情况 = one(s.行动力种子使用情况, "行动力种子使用情况");
    r.力量种子使用情况 = one(s.力量种子使用情况, "力量种子使用情况");
    r.魔力种子使用情况 = one(s.魔力种子使用情况, "魔力种子使用情况");
    r.技巧种子使用情况 = one(s.技巧种子使用情况, "技巧种子使用情况");
    r.敏捷种子使用情况 = one(s.敏捷种子使用情况, "敏捷种子使用情况");
    r.幸运种子使用情况 = one(s.幸运种子使用情况, "幸运种子使用情况");
    r.物理抗性种子使用情况 = one(s.物理抗性种子使用情况, "物理抗性种子使用情况");
    r.魔法抗性种子使用情况 = one(s.魔法抗性种子使用情况, "魔法抗性种子使用情况");
    return r;
}

int Durability(EM_Item item, int durability, const std::string& who) {
    const std::shared_ptr<SO_Item>* asset = SO_Item::DB().Find(item);
    // An item without an asset has a full durability of 0, so whatever was saved for it reads as
    // 0.
    const int full = asset && *asset ? (*asset)->耐久值 : 0;
    return Clamp(durability, 0, full, who + " 的道具 " + EnumName(item) + " 的耐久值");
}

int DropCount(int count, const std::string& who) {
    return Clamp(count, 0, MAX_DROP_COUNT, who + " 的掉落数量");
}

}  // namespace Marovane::Runtime::LoadLimits
