#include "Logic/Skills/Skill_贯通.h"

namespace Logic {

Skill_贯通::Skill_贯通() = default;

}  // namespace Logic
