/*
 * Cancels a stunned attacker's battle before it starts and pays for it with one layer.
 */
#include "Logic/Bonuses/Bonus_眩晕.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "Feature/Battle.h"

namespace Logic {

using namespace Marovane::Runtime;

Bonus_眩晕::Bonus_眩晕() {
    Trigger.Register(EM_TriggerTime::战斗开始前, this, &Bonus_眩晕::眩晕);
}

void Bonus_眩晕::眩晕(std::shared_ptr<Battle> battle, bool isAttacker) {
    if (!isAttacker) return;
    const std::shared_ptr<Marovane::Runtime::Bonus> stun = battle->attacker->GetBonusByID(ID());
    if (!stun || stun->GetTotalCount() <= 0) return;
    // One layer is taken from the first source that has any, however many sources there are. The
    // break must follow the removal, as the walk cannot go on over a changed table.
    for (const auto& [source, layers] : stun->CountInfo()) {
        if (layers < 1) continue;
        const std::shared_ptr<Role> from = source;  // RemoveCount changes the table being walked
        stun->RemoveCount(from, 1);
        break;
    }
    battle->canAttack = false;
}

}  // namespace Logic
