/*
 * Lowers a cursed unit's critical evasion at duel start.
 */
#include "Logic/Bonuses/Bonus_诅咒.h"

#include "Data/Role/Role.h"
#include "Feature/Duel.h"
#include "Feature/Global.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Bonus_诅咒::Bonus_诅咒() {
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &Bonus_诅咒::决斗开始前);
}

void Bonus_诅咒::决斗开始前(std::shared_ptr<Duel> duel) {
    Role& me = *duel->me;
    if (RuleSupport::Layers(me, ID()) <= 0) return;
    // Global::MIN is a negative amount that gets added, which makes the drop. The layers are
    // tested but not spent.
    me.UpdateBattleAttribute(Role::EM_BattleAttribute::必杀闪避率, Global::MIN);
}

}  // namespace Logic
