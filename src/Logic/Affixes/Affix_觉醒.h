#pragma once
// The affix 觉醒: an awakened 艾莉 awakening a unit with it passes her awakening on to that unit.
#include <memory>

#include "Logic/Affix.h"

namespace Logic {

class Affix_觉醒 : public Affix {
public:
    Affix_觉醒();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::觉醒; }
    void 觉醒开始时(std::shared_ptr<Role> actor, std::shared_ptr<Role> target);
};

}  // namespace Logic
