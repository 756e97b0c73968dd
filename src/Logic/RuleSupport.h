#pragma once
// What the combat rules share: a skill asset's numbers (scaled when the unit is awakened), the lost-HP
// percentage, rounding up in single precision, a random range, marking a battle, handing out bonus
// layers, and the side of the duel screen a unit stands on.
#include <memory>

#include "Data/Enum/EM_Bonus.h"
#include "Data/Enum/EM_Skill.h"
#include "Data/Vector2Int.h"

namespace Marovane::Runtime {
class Battle;
class Bonus;
class Feature_Duel;
class Role;
class SO_Skill;
}  // namespace Marovane::Runtime

namespace Logic {
class AuraSkill;
}

namespace Logic::RuleSupport {

using Marovane::Runtime::Battle;
using Marovane::Runtime::EM_Bonus;
using Marovane::Runtime::EM_Skill;
using Marovane::Runtime::Role;
using Marovane::Runtime::Vector2Int;

const Marovane::Runtime::SO_Skill& SkillData(EM_Skill skill);
// The pair's x, times its y for an awakened unit (integer product).
inline int Scaled(Vector2Int modifier, bool awakened) {
    return awakened ? modifier.x * modifier.y : modifier.x;
}
// The awakened kind of a bonus (its value + 500) for an awakened source.
inline EM_Bonus KindFor(EM_Bonus normal, bool awakened) {
    return awakened ? static_cast<EM_Bonus>(static_cast<int>(normal) + 500) : normal;
}

// ceil of a single-precision value, as an int (a NaN or infinity is 0).
int CeilToInt(float value);
// (max HP − HP) × 100 / max HP in single precision, truncated; 0 for a maximum HP of 0 or below.
int LostHpPercent(const Role& unit);
// A uniform integer in [min, maxExclusive); min without a draw when the range is empty.
int RandomBetween(int min, int maxExclusive);

// The skill's icon and text on the battle, each as its asset asks.
void Mark(Battle& battle, EM_Skill skill);

// The unit's bonus of the kind, made first with source and 0 layers when the unit holds none.
std::shared_ptr<Marovane::Runtime::Bonus> EnsureBonus(Role& unit, EM_Bonus kind,
                                                      const std::shared_ptr<Role>& source);
// One more layer of the kind from source.
void GiveLayer(Role& unit, EM_Bonus kind, const std::shared_ptr<Role>& source);
// One layer of the kind (the awakened kind for an awakened holder) from the holder to each duelling
// unit the aura skill selects around it.
void GiveDuelAuraLayers(AuraSkill& aura, const std::shared_ptr<Role>& holder, EM_Bonus normal);
// The unit's layers of the kind, all sources together (0 without the bonus).
int Layers(const Role& unit, EM_Bonus kind);

// The duel page's effect queues (nothing when the page has not been made): played at the side's next
// battle start, or when the current hit lands.
void QueueBeforeBattle(bool isLeft, EM_Skill skill);
void QueueWhenHit(bool isLeft, EM_Skill skill);

Marovane::Runtime::Feature_Duel& Duel();
// The unit is the duel's left unit (by run-time ID).
bool IsLeft(const Role& unit);
// The unit is the duel's challenger or acceptor (by run-time ID).
bool IsChallenger(const Role& unit);
bool IsDuelling(const Role& unit);

}  // namespace Logic::RuleSupport
