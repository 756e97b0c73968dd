#include "Logic/Skills/Skill_幻影追击.h"

namespace Logic {

Skill_幻影追击::Skill_幻影追击() = default;

}  // namespace Logic
