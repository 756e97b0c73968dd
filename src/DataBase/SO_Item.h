#pragma once
// A kind of item (weapon, staff, potion, seed, emblem, book...). References to its item kind and its
// affixes are authored by enumeration and resolved once everything has loaded.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_Affix.h"
#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_ItemType.h"
#include "Data/RoleAttribute.h"
#include "DataBase/AssetCollect.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_Item_Type;
class SO_Affix;

class SO_Item {
    OSTREL_ASSET_TABLE(SO_Item, EM_Item)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_Item>(source, label, "SO_Item");
    }

    EM_Item id = EM_Item::无;
    std::string 名称;
    std::string icon;  // sprite address
    int 购买价格 = 0;
    std::shared_ptr<SO_Item_Type> 类型;
    int 耐久值 = 0;
    int 攻击力 = 0;
    int 命中率 = 0;
    int 行动力消耗 = 0;
    int 重量 = 0;
    int 必杀率 = 0;
    int 最小范围 = 0;
    int 最大范围 = 0;
    RoleAttribute 要求属性;
    std::vector<std::shared_ptr<SO_Affix>> 特殊效果;
    std::string 道具描述;
    std::string 使用描述;
    std::string 非武器描述;

    // As authored, resolved into the fields above by the linker.
    EM_ItemType 类型ID = EM_ItemType::无;
    std::vector<EM_Affix> 特殊效果ID;
};

}  // namespace Marovane::Runtime
