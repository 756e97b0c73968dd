#include "Logic/Skills/Skill_眩晕攻击.h"

namespace Logic {

Skill_眩晕攻击::Skill_眩晕攻击() = default;

}  // namespace Logic
