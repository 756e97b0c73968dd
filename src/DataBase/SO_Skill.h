/*
 * Holds one skill record, loaded under the label "SO_Skill" and looked up by EM_Skill through
 * DB(). Battle consults the two display flags when it builds its icon and text lists.
 */
#pragma once
// A skill's names, texts, icons, numbers and the situations in which it may act.
#include <string>

#include "Data/Enum/EM_EffectTriggerTime.h"
#include "Data/Enum/EM_Skill.h"
#include "Data/Enum/EM_SkillColor.h"
#include "Data/Vector2Int.h"
#include "DataBase/AssetCollect.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_Skill {
    // The class writes no access specifier of its own, yet Battle reads its flags from outside, so
    // the members below rely on this macro leaving the section public.
    OSTREL_ASSET_TABLE(SO_Skill, EM_Skill)
    using EM_EffectTriggerTime = Runtime::EM_EffectTriggerTime;
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_Skill>(source, label, "SO_Skill");
    }

    // Spelled ID, where SO_Item and SO_Job use id.
    EM_Skill ID = EM_Skill::无;
    std::string displayName;
    EM_EffectTriggerTime effectTriggerTime = EM_EffectTriggerTime::实时;
    std::string triggerDescription;
    std::string normalDescription;
    std::string awakenedDescription;
    std::string specialDescription;
    std::string iconSmall;  // sprite addresses
    std::string iconBig;
    EM_SkillColor skillColor = EM_SkillColor::灰色;
    std::string border;
    int probability = 0;
    Vector2Int modifier1, modifier2, modifier3, modifier4, modifier5;
    // False keeps the skill out of a battle's iconList; isTextDisplay does the same for textList,
    // independently.
    bool isIconDisplay = false;
    bool isTextDisplay = false;
    bool attacker = false;
    bool counter = false;
    bool critical = false;
    bool hit = false;
    bool miss = false;
    bool meleeAttack = false;
    bool rangedAttack = false;
    bool physicalAttack = false;
    bool magicAttack = false;
};

}  // namespace Marovane::Runtime
