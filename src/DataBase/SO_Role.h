#pragma once
// A character or soldier type: name, pictures, growth, the jobs before and after class change, its
// own skills and its level-0 attributes.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_Gender.h"
#include "Data/Enum/EM_Job.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Enum/EM_Skill.h"
#include "Data/RoleAttribute.h"
#include "DataBase/AssetCollect.h"
#include "DataBase/SO_GrowType.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_Job;
class SO_Skill;

class SO_Role {
    OSTREL_ASSET_TABLE(SO_Role, EM_Role)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_Role>(source, label, "SO_Role");
    }

    EM_Role id = EM_Role::无;
    std::string prefab;  // scene template address of the map view
    std::string roleName;
    std::string maleIcon, malePortrait, femaleIcon, femalePortrait;  // sprite addresses
    EM_Gender gender = EM_Gender::无;
    std::string description;
    SO_GrowType growType;
    std::shared_ptr<SO_Job> jobBefore;
    std::shared_ptr<SO_Job> jobAfter;
    std::vector<std::shared_ptr<SO_Skill>> skillList;
    RoleAttribute originAttributes;

    // As authored, resolved into the fields above by the linker.
    EM_Job jobBeforeID = EM_Job::无;
    EM_Job jobAfterID = EM_Job::无;
    std::vector<EM_Skill> skillListID;
};

}  // namespace Marovane::Runtime
