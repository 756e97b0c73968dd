#pragma once
// The display data of a bonus (status-effect) kind.
#include <string>

#include "Data/Color.h"
#include "Data/Enum/EM_Bonus.h"
#include "DataBase/AssetCollect.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_Bonus {
    OSTREL_ASSET_TABLE(SO_Bonus, EM_Bonus)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_Bonus>(source, label, "SO_Bonus");
    }

    EM_Bonus ID = EM_Bonus::无;
    std::string modifierName;
    bool isAwakened = false;
    std::string description;
    std::string icon;    // sprite address
    std::string border;  // sprite address
    Color numberColor{1, 1, 1, 1};
};

}  // namespace Marovane::Runtime
