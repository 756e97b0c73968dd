#include "Logic/Skills/Skill_造化弄人.h"

namespace Logic {

Skill_造化弄人::Skill_造化弄人() = default;

}  // namespace Logic
