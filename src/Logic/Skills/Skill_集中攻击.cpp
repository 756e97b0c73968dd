#include "Logic/Skills/Skill_集中攻击.h"

namespace Logic {

Skill_集中攻击::Skill_集中攻击() = default;

}  // namespace Logic
