/*
 * Raises physical defence at duel start for a unit that holds the bonus.
 */
#include "Logic/Bonuses/Bonus_坚固.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Affix.h"
#include "Feature/Duel.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Bonus_坚固::Bonus_坚固() {
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &Bonus_坚固::每次决斗开始前);
}

void Bonus_坚固::每次决斗开始前(std::shared_ptr<Duel> duel) {
    Role& me = *duel->me;
    if (RuleSupport::Layers(me, ID()) <= 0) return;
    // The amount comes from the affix table, not the layers: 1 layer and 3 layers give the same.
    me.UpdateBattleAttribute(Role::EM_BattleAttribute::物理防御力, SO_Affix::DB().At(EM_Affix::坚固)->power);
}

}  // namespace Logic
