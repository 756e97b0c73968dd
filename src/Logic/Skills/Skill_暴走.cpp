#include "Logic/Skills/Skill_暴走.h"

namespace Logic {

Skill_暴走::Skill_暴走() = default;

}  // namespace Logic
