/*
 * Heals a unit from its 圣者之风 layers once the turn banner has played. This rule and the 圣者之风_觉醒
 * rule answer the same trigger, and the healing helpers here are shared by both; when both bonuses
 * are held, this one does the whole job.
 */
#include "Logic/Bonuses/Bonus_圣者之风.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Logic/RuleSupport.h"
#include "UI/View/UI_Role_View.h"
#include "engine/scene/GameObject.h"

namespace Logic {

using namespace Marovane::Runtime;

Bonus_圣者之风::Bonus_圣者之风() {
    Trigger.Register(EM_TriggerTime::回合开始动画播放完成后, this, &Bonus_圣者之风::回合开始动画播放完成后);
}

int Bonus_圣者之风::HealPoint(const Marovane::Runtime::Bonus& bonus, bool awakened) {
    const Vector2Int m1 = RuleSupport::SkillData(EM_Skill::圣者之风).modifier1;
    int heal = 0;
    for (const auto& [source, layers] : bonus.CountInfo()) {
        float term = static_cast<float>(source->九维魔力);
        if (awakened) term *= static_cast<float>(m1.y);
        // A 魔力 of 13 with m1.x 25 and one layer gives 3.25, so 4; two such sources heal 8, not 7,
        // as rounding is per source.
        term = term * static_cast<float>(m1.x) / 100.0f * static_cast<float>(layers);
        heal += RuleSupport::CeilToInt(term);
    }
    return heal;
}

int Bonus_圣者之风::AwakenHealPoint(const std::shared_ptr<Role>& unit) {
    const std::shared_ptr<Marovane::Runtime::Bonus> awakened = unit->GetBonusByID(EM_Bonus::圣者之风_觉醒);
    if (!awakened || awakened->GetTotalCount() <= 0) return 0;
    return HealPoint(*awakened, true);
}

void Bonus_圣者之风::PlayHealing(Role& unit) {
    if (UI_Role_View* view = unit.ViewRoot.get()) view->PlayEffectHealing();
}

void Bonus_圣者之风::回合开始动画播放完成后(std::shared_ptr<Role> unit) {
    const std::shared_ptr<Marovane::Runtime::Bonus> normal = unit->GetBonusByID(ID());
    if (!normal || normal->GetTotalCount() <= 0) return;
    const std::shared_ptr<Marovane::Runtime::Bonus> awakened = unit->GetBonusByID(EM_Bonus::圣者之风_觉醒);
    const bool withAwakened = awakened && awakened->GetTotalCount() > 0;
    // The heal is worked out before the clearing below, because it reads the layers.
    unit->UpdateHp(HealPoint(*normal, false) + AwakenHealPoint(unit), true);
    normal->Clear();
    // Left in place, these layers could heal a second time: with the normal ones gone, the
    // awakened rule would no longer stand back.
    if (withAwakened) awakened->Clear();
    PlayHealing(*unit);
}

}  // namespace Logic
