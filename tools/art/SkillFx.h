#pragma once
// The duel's skill effects: a few frames over the struck or acting figure for every skill whose rule
// queues an effect (破甲 the armour breaking, 眩晕攻击 stars over the head, 铁壁 a wall of light, 格挡
// a shield that takes the blow), their clips and the animator the duel page's effect entries play
// (AC_Duel_SkillEffect: the state Idle, and a state named after each skill).
#include <string>
#include <vector>

#include "Paint.h"

namespace art {

// The skills with an effect, in the order the sheet holds them.
const std::vector<std::string>& EffectSkills();

// art/duel/duel_skillfx (96 x 96 frames <skill>_0..3, facing right, feet on the bottom edge like the
// figures), anim/duel/fx/Duel_Effect_<skill>, Duel_Effect_Idle and AC_Duel_SkillEffect.
void WriteSkillEffects(Writer& w);

}  // namespace art
