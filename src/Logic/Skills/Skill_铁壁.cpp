#include "Logic/Skills/Skill_铁壁.h"

namespace Logic {

Skill_铁壁::Skill_铁壁() = default;

}  // namespace Logic
