#include "Logic/Skills/Skill_一击脱离.h"

namespace Logic {

Skill_一击脱离::Skill_一击脱离() = default;

}  // namespace Logic
