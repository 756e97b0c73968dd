#include "Logic/Skills/Skill_亢奋.h"

namespace Logic {

Skill_亢奋::Skill_亢奋() = default;

}  // namespace Logic
