#include "Logic/Skills/Skill_必杀.h"

namespace Logic {

Skill_必杀::Skill_必杀() = default;

}  // namespace Logic
