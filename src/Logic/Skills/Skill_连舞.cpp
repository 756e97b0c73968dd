#include "Logic/Skills/Skill_连舞.h"

namespace Logic {

Skill_连舞::Skill_连舞() = default;

}  // namespace Logic
