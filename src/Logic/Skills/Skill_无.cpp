#include "Logic/Skills/Skill_无.h"

namespace Logic {

Skill_无::Skill_无() = default;

}  // namespace Logic
