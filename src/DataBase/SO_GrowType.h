#pragma once
// Growth rates of the nine attributes: an attribute at a level is its origin value plus the rate times
// the level, truncated.
namespace Marovane::Runtime {

class AssetReader;

struct SO_GrowType {
    float 血量成长率 = 0;
    float 力量成长率 = 0;
    float 魔力成长率 = 0;
    float 技巧成长率 = 0;
    float 敏捷成长率 = 0;
    float 物理防御成长率 = 0;
    float 魔法抗性成长率 = 0;
    float 幸运成长率 = 0;
    float 行动点成长率 = 0;

    static SO_GrowType FromJson(AssetReader& reader);
};

}  // namespace Marovane::Runtime
