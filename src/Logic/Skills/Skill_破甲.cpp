#include "Logic/Skills/Skill_破甲.h"

namespace Logic {

Skill_破甲::Skill_破甲() = default;

}  // namespace Logic
