#include "Logic/Skills/Skill_圣洁庇护.h"

namespace Logic {

Skill_圣洁庇护::Skill_圣洁庇护() = default;

}  // namespace Logic
