#include "Logic/Skills/Skill_行云流水.h"

namespace Logic {

Skill_行云流水::Skill_行云流水() = default;

}  // namespace Logic
