/*
 * Heals from awakened layers alone, using the shared formula of Bonus_圣者之风. It empties the bonus
 * afterwards, so the layers heal once.
 */
#include "Logic/Bonuses/Bonus_圣者之风_觉醒.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "Logic/Bonuses/Bonus_圣者之风.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Bonus_圣者之风_觉醒::Bonus_圣者之风_觉醒() {
    Trigger.Register(EM_TriggerTime::回合开始动画播放完成后, this,
                     &Bonus_圣者之风_觉醒::回合开始动画播放完成后);
}

bool Bonus_圣者之风_觉醒::HadNormalVersion(const std::shared_ptr<Role>& unit) {
    return RuleSupport::Layers(*unit, EM_Bonus::圣者之风) > 0;
}

void Bonus_圣者之风_觉醒::回合开始动画播放完成后(std::shared_ptr<Role> unit) {
    const std::shared_ptr<Marovane::Runtime::Bonus> bonus = unit->GetBonusByID(ID());
    // Standing back while normal layers exist keeps the awakened layers from healing twice,
    // whichever of the two rules runs first.
    if (!bonus || bonus->GetTotalCount() <= 0 || HadNormalVersion(unit)) return;
    unit->UpdateHp(Bonus_圣者之风::HealPoint(*bonus, true), true);
    bonus->Clear();
    Bonus_圣者之风::PlayHealing(*unit);
}

}  // namespace Logic
