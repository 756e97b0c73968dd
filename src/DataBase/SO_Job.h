#pragma once
// A job (unit class): movement, terrain column, palettes, duel animations, weapon kinds, skills and
// the attribute modifier it adds. References are authored by enumeration or palette name and resolved
// once everything has loaded.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_ItemType.h"
#include "Data/Enum/EM_Job.h"
#include "Data/Enum/EM_JobTag.h"
#include "Data/Enum/EM_MoveType.h"
#include "Data/Enum/EM_Skill.h"
#include "Data/RoleAttribute.h"
#include "DataBase/AssetCollect.h"
#include "DataBase/SO_BattleAnime.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_ColorChart;
class SO_Item_Type;
class SO_Skill;

class SO_Job {
    OSTREL_ASSET_TABLE(SO_Job, EM_Job)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_Job>(source, label, "SO_Job");
    }

    EM_Job id = EM_Job::无;
    std::string jobName;
    bool isIgnoreTerrainAttribute = false;
    int moveStep = 0;
    int moveSpeed = 0;
    int moveSpeedFast = 0;
    std::string soundMove;  // audio ID
    EM_MoveType moveType = EM_MoveType::无;
    EM_Item jobChangeRequire = EM_Item::无;
    std::string idleSprite;      // sprite address
    std::string jobAOC;          // animation override set address
    bool readyAnimeFacingRight = false;
    std::string battleReadyAOC;  // animation override set address
    std::shared_ptr<SO_ColorChart> 颜色映射表玩家, 颜色映射表友方, 颜色映射表敌人, 颜色映射表中立;
    std::shared_ptr<SO_ColorChart> 颜色映射表玩家待机, 颜色映射表友方待机, 颜色映射表敌人待机, 颜色映射表中立待机;
    std::vector<SO_BattleAnime> battleAnimeList;
    std::vector<EM_JobTag> jobTypeList;
    std::vector<std::shared_ptr<SO_Item_Type>> weaponList;
    std::vector<std::shared_ptr<SO_Skill>> skillList;
    RoleAttribute roleAttributeModifier;

    // As authored, resolved into the fields above by the linker. Palette names in the order
    // 玩家, 友方, 敌人, 中立, then the four 待机 ones.
    static constexpr const char* PALETTE_FIELDS[8] = {"颜色映射表玩家",     "颜色映射表友方",     "颜色映射表敌人",
                                                      "颜色映射表中立",     "颜色映射表玩家待机", "颜色映射表友方待机",
                                                      "颜色映射表敌人待机", "颜色映射表中立待机"};
    std::string paletteNames[8];
    std::shared_ptr<SO_ColorChart>* PaletteSlot(int i);
    std::vector<EM_ItemType> weaponListID;
    std::vector<EM_Skill> skillListID;
};

}  // namespace Marovane::Runtime
