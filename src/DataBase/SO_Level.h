#pragma once
// A level: texts, music per faction turn and duel, start cells, party rules, placements, new market
// items. Its map has the same number.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Vector2Int.h"
#include "DataBase/AssetCollect.h"
#include "DataBase/SO_OriginRole.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_Item;

class SO_Level {
    OSTREL_ASSET_TABLE(SO_Level, int)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_Level>(source, label, "SO_Level");
    }

    int id = 0;
    bool openStore = false;
    std::string title;
    std::string distribute;
    std::string markText;
    std::string winDistribute;
    std::string loseDistribute;
    std::vector<std::string> 地图背景乐_玩家, 地图背景乐_友方, 地图背景乐_敌人, 地图背景乐_中立;  // audio IDs
    std::vector<std::string> 战斗背景乐_玩家, 战斗背景乐_敌人, 战斗背景乐_头目;
    std::vector<Vector2Int> positions;
    std::vector<EM_Role> aliveRoles;
    std::vector<EM_Role> mandatoryRoles;
    std::vector<EM_Role> cantGoMapRoles;
    std::vector<std::shared_ptr<SO_OriginRole>> newRoles;
    std::vector<std::shared_ptr<SO_Item>> newItems;

    // As authored, resolved into newItems by the linker.
    std::vector<EM_Item> newItemsID;
};

}  // namespace Marovane::Runtime
