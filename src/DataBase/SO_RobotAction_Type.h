#pragma once
// The display data of a computer action mode.
#include <string>

#include "Data/Enum/EM_RobotActionType.h"
#include "DataBase/AssetCollect.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_RobotAction_Type {
    OSTREL_ASSET_TABLE(SO_RobotAction_Type, EM_RobotActionType)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_RobotAction_Type>(source, label, "SO_RobotAction_Type");
    }

    EM_RobotActionType id = EM_RobotActionType::无;
    std::string 类型图标;  // sprite address
    std::string 类型描述;
};

}  // namespace Marovane::Runtime
