#include "Logic/Skills/Skill_连续加成.h"

namespace Logic {

Skill_连续加成::Skill_连续加成() = default;

}  // namespace Logic
