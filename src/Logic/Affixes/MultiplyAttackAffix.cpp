/*
 * Lengthens the battle's attack list when the 攻击次数 trigger fires for the attacking side.
 */
#include "Logic/Affixes/MultiplyAttackAffix.h"

#include "Feature/Battle.h"

namespace Logic {

using namespace Marovane::Runtime;

MultiplyAttackAffix::MultiplyAttackAffix() {
    Trigger.Register(EM_TriggerTime::攻击次数, this, &MultiplyAttackAffix::攻击次数);
}

void MultiplyAttackAffix::攻击次数(std::shared_ptr<Battle> battle, bool isAttacker) {
    if (!isAttacker) return;
    const long long n = static_cast<long long>(battle->attackQualityList.size());
    // Two attacks at power 3 give 2 × 2 = 4 extra, six in all. Power 1 adds none, yet the icon
    // still appears.
    const long long extra = n * (static_cast<long long>(Power()) - 1);
    for (long long i = 0; i < extra; ++i) battle->attackQualityList.push_back(100);
    battle->AppendIcon(ID());
}

}  // namespace Logic
