#include "Logic/Skills/Skill_财宝猎手.h"

namespace Logic {

Skill_财宝猎手::Skill_财宝猎手() = default;

}  // namespace Logic
