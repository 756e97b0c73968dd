#include "Logic/Affixes/Affix_爆发.h"

#include "Data/Role/Role.h"
#include "Feature/Duel.h"

namespace Logic {

using namespace Marovane::Runtime;

Affix_爆发::Affix_爆发() {
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &Affix_爆发::决斗开始前);
}

void Affix_爆发::决斗开始前(std::shared_ptr<Duel> duel) {
    duel->me->UpdateBattleAttribute(Role::EM_BattleAttribute::技能发动率, Power());
}

}  // namespace Logic
