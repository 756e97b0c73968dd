#include "Logic/Skills/Skill_格挡.h"

namespace Logic {

Skill_格挡::Skill_格挡() = default;

}  // namespace Logic
