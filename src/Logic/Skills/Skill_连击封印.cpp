#include "Logic/Skills/Skill_连击封印.h"

namespace Logic {

Skill_连击封印::Skill_连击封印() = default;

}  // namespace Logic
