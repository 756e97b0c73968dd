#pragma once
// The duel page's battle-effect player: the skills whose effects wait for a side's next battle start
// and those that play when the current hit lands. Rules append to the lists; the presentation plays
// and empties them.
#include <vector>

#include "Data/Enum/EM_Skill.h"

namespace Marovane::Runtime {

class Mono_BattleEffect {
public:
    std::vector<EM_Skill> beforeBattleEffectsLeft;
    std::vector<EM_Skill> beforeBattleEffectsRight;
    std::vector<EM_Skill> whenHitEffectsLeft;
    std::vector<EM_Skill> whenHitEffectsRight;
};

}  // namespace Marovane::Runtime
