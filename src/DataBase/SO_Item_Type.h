#pragma once
// An item kind and what items of the kind can be used for.
#include <string>

#include "Data/Enum/EM_ItemType.h"
#include "DataBase/AssetCollect.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_Item_Type {
    OSTREL_ASSET_TABLE(SO_Item_Type, EM_ItemType)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_Item_Type>(source, label, "SO_Item_Type");
    }

    EM_ItemType id = EM_ItemType::无;
    std::string 类型图标;  // sprite address
    bool 可进行战斗 = false;
    bool 可进行治疗 = false;
    bool 可在战场使用 = false;
    bool 可在整备使用 = false;
    bool 可修复 = false;
};

}  // namespace Marovane::Runtime
