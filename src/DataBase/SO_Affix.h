#pragma once
// A weapon's special effect: its name, texts and strength; the rule is a rule object of its own.
#include <string>

#include "Data/Enum/EM_Affix.h"
#include "DataBase/AssetCollect.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_Affix {
    OSTREL_ASSET_TABLE(SO_Affix, EM_Affix)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_Affix>(source, label, "SO_Affix");
    }

    EM_Affix ID = EM_Affix::无;
    std::string displayName;
    bool isAreaAffix = false;
    int power = 0;
    std::string effectDescription;
    std::string specialDescription;
    std::string icon;  // sprite address
    bool isIconDisplay = false;
};

}  // namespace Marovane::Runtime
