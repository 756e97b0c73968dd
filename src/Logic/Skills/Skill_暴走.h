#pragma once
// The conditional skill 暴走: while the unit is awakened or below half its HP, its hit rate, critical
// rate and critical damage ratio gain m1, m2 and m3 (each × y while awakened), switched on and off at
// duel start and around every attack.
#include "Logic/ConditionalSkill.h"

namespace Logic {

class Skill_暴走 : public ConditionalSkill {
public:
    Skill_暴走();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::暴走; }
    bool Condition() override;
    void Enable() override { Modifier(true); }
    void Disable() override { Modifier(false); }

private:
    void Modifier(bool isEnable);
};

}  // namespace Logic
