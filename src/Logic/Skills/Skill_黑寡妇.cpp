#include "Logic/Skills/Skill_黑寡妇.h"

namespace Logic {

Skill_黑寡妇::Skill_黑寡妇() = default;

}  // namespace Logic
