#include "Logic/Skills/Skill_韧性.h"

namespace Logic {

Skill_韧性::Skill_韧性() = default;

}  // namespace Logic
