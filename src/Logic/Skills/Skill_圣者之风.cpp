/*
 * Collects the units in range at the start of a turn and gives a layer to those whose HP differs
 * from their maximum.
 */
#include "Logic/Skills/Skill_圣者之风.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Data.h"
#include "Feature/Global.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_圣者之风::Skill_圣者之风() {
    Trigger.Register(EM_TriggerTime::回合开始动画播放完成时, this, &Skill_圣者之风::圣者之风);
}

void Skill_圣者之风::圣者之风(std::shared_ptr<Role> holder) {
    if (!Global::DATA || holder->Faction != Global::DATA->CurrentTurnFaction) return;
    const EM_Bonus kind = RuleSupport::KindFor(EM_Bonus::圣者之风, holder->IsAwakened);
    GetRolesInRange(holder);
    // A copy, so the loop keeps its own list even if rolesInRange is filled again while layers are
    // given.
    const std::vector<std::shared_ptr<Role>> chosen = rolesInRange;
    for (const auto& unit : chosen)
        if (unit->Hp != unit->九维生命值上限) RuleSupport::GiveLayer(*unit, kind, holder);
}

}  // namespace Logic
