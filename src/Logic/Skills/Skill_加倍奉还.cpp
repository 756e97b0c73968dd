#include "Logic/Skills/Skill_加倍奉还.h"

namespace Logic {

Skill_加倍奉还::Skill_加倍奉还() = default;

}  // namespace Logic
