#include "Logic/Skills/Skill_统帅.h"

namespace Logic {

Skill_统帅::Skill_统帅() = default;

}  // namespace Logic
