#include "Logic/Skills/Skill_二连击.h"

namespace Logic {

Skill_二连击::Skill_二连击() = default;

}  // namespace Logic
