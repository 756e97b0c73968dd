#pragma once
// The nine unit attributes as one record: a role's origin values, a job's modifier, an item's minimum.
#include <array>

#include "Data/Enum/EM_RoleAttribute.h"

namespace Marovane::Runtime {

class AssetReader;

struct RoleAttribute {
    int 生命值上限 = 0;
    int 行动点 = 0;
    int 力量 = 0;
    int 魔力 = 0;
    int 技巧 = 0;
    int 敏捷 = 0;
    int 物理抗性 = 0;
    int 魔法抗性 = 0;
    int 幸运 = 0;

    // The value of one attribute, by the attribute's place in the record.
    int Get(EM_RoleAttribute type) const;
    std::array<int, 9> Values() const { return {生命值上限, 行动点, 力量, 魔力, 技巧, 敏捷, 物理抗性, 魔法抗性, 幸运}; }

    static RoleAttribute FromJson(AssetReader& reader);
    friend bool operator==(const RoleAttribute&, const RoleAttribute&) = default;
};

}  // namespace Marovane::Runtime
