#include "Logic/Skills/Skill_先制攻击.h"

namespace Logic {

Skill_先制攻击::Skill_先制攻击() = default;

}  // namespace Logic
