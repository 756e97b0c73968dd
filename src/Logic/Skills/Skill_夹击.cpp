#include "Logic/Skills/Skill_夹击.h"

namespace Logic {

Skill_夹击::Skill_夹击() = default;

}  // namespace Logic
