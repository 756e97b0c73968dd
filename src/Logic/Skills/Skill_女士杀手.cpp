#include "Logic/Skills/Skill_女士杀手.h"

namespace Logic {

Skill_女士杀手::Skill_女士杀手() = default;

}  // namespace Logic
