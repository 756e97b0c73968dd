#pragma once
// What can be stolen from a character: how often, how much money, which items at which odds.
#include <vector>

#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Vector2Int.h"
#include "DataBase/AssetCollect.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_StealData {
    OSTREL_ASSET_TABLE(SO_StealData, EM_Role)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_StealData>(source, label, "SO_StealData");
    }

    struct StealItem {
        EM_Item itemID = EM_Item::无;
        int range = 0;  // threshold out of 1000
    };

    EM_Role roleID = EM_Role::无;
    int maxStealCount = 0;
    Vector2Int stealMoney;
    std::vector<StealItem> stealItemList;
};

}  // namespace Marovane::Runtime
