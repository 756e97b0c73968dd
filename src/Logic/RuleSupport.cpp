/*
 * Gives the combat rules shared helpers over skill assets, bonuses, random draws and the current
 * duel. Layers are handed out through one path: an aura picks units, GiveLayer makes sure the
 * bonus exists, and its count then rises by one for the source. The side and role tests compare
 * run-time IDs with the units held by Global::DUEL and answer false when there is no duel.
 */
#include "Logic/RuleSupport.h"

#include <cmath>

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Global.h"
#include "Logic/AuraSkill.h"
#include "Logic/RuleRandom.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "Utility/Runtime/MathUtil.h"

namespace Logic::RuleSupport {

using namespace Marovane::Runtime;
using Ostrel::Utility::MathUtil;

const SO_Skill& SkillData(EM_Skill skill) {
    // Dereferenced unchecked, so the skill must have an asset in the database.
    return *SO_Skill::DB().At(skill);
}

int CeilToInt(float value) {
    return MathUtil::FloatToInt(std::ceil(value));
}

int LostHpPercent(const Role& unit) {
    if (unit.九维生命值上限 <= 0) return 0;
    // The factor 100 is applied in float, where it cannot overflow int, and before the division.
    // With 20 HP of 30, 1000 / 30 = 33.3 gives 33.
    const float lost = static_cast<float>(unit.九维生命值上限 - unit.Hp) * 100.0f;
    return MathUtil::FloatToInt(lost / static_cast<float>(unit.九维生命值上限));
}

int RandomBetween(int min, int maxExclusive) {
    // An empty range consumes no draw, so the sequence seen by later rolls does not shift.
    if (min >= maxExclusive) return min;
    return RuleRandom::Range(min, maxExclusive);
}

void Mark(Battle& battle, EM_Skill skill) {
    battle.AppendIcon(skill);
    battle.AppendText(skill);
}

std::shared_ptr<Bonus> EnsureBonus(Role& unit, EM_Bonus kind, const std::shared_ptr<Role>& source) {
    // Added only when absent, so an existing bonus keeps its layers. The new one starts at 0
    // because the layers come from AddCount.
    if (!unit.ContainsBonus(kind)) unit.AddBonus(kind, std::make_shared<Bonus>(kind, source, 0));
    return unit.GetBonusByID(kind);
}

void GiveLayer(Role& unit, EM_Bonus kind, const std::shared_ptr<Role>& source) {
    EnsureBonus(unit, kind, source)->AddCount(source, 1);
}

void GiveDuelAuraLayers(AuraSkill& aura, const std::shared_ptr<Role>& holder, EM_Bonus normal) {
    // The holder's awakening picks the kind, not that of the unit receiving the layer.
    const EM_Bonus kind = KindFor(normal, holder->IsAwakened);
    aura.GetRolesInRange(holder);
    // rolesInRange is shared by all auras, so the loop walks a copy that stays unchanged if the
    // list is refilled while layers are given.
    const std::vector<std::shared_ptr<Role>> chosen = AuraSkill::rolesInRange;
    for (const auto& unit : chosen)
        if (IsDuelling(*unit)) GiveLayer(*unit, kind, holder);
}

int Layers(const Role& unit, EM_Bonus kind) {
    const std::shared_ptr<Bonus> bonus = unit.GetBonusByID(kind);
    return bonus ? bonus->GetTotalCount() : 0;
}

void QueueBeforeBattle(bool isLeft, EM_Skill skill) {
    if (const auto& effect = UI_Duel_Controller::DuelEffect)
        (isLeft ? effect->beforeBattleEffectsLeft : effect->beforeBattleEffectsRight).push_back(skill);
}

void QueueWhenHit(bool isLeft, EM_Skill skill) {
    if (const auto& effect = UI_Duel_Controller::DuelEffect)
        (isLeft ? effect->whenHitEffectsLeft : effect->whenHitEffectsRight).push_back(skill);
}

Feature_Duel& Duel() {
    // Call only while a duel exists; unlike the tests below, this does not check for null.
    return *Global::DUEL;
}

namespace {
bool Same(const std::shared_ptr<Role>& a, const Role& b) {
    return a && a->ID == b.ID;
}
}  // namespace

bool IsLeft(const Role& unit) {
    return Global::DUEL && Same(Global::DUEL->leftRole, unit);
}

bool IsChallenger(const Role& unit) {
    return Global::DUEL && Same(Global::DUEL->challenger, unit);
}

bool IsDuelling(const Role& unit) {
    return Global::DUEL && (Same(Global::DUEL->challenger, unit) || Same(Global::DUEL->acceptor, unit));
}

}  // namespace Logic::RuleSupport
