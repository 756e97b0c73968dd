#include "Logic/Skills/Skill_圣者之风.h"

namespace Logic {

Skill_圣者之风::Skill_圣者之风() = default;

}  // namespace Logic
