#pragma once
// The aura skill 圣洁庇护: each duelling friend next to the holder (the holder too) gets one layer of
// the bonus 圣洁庇护 from it (圣洁庇护_觉醒 from an awakened holder).
#include "Logic/AuraSkill.h"

namespace Logic {

class Skill_圣洁庇护 : public AuraSkill {
public:
    Skill_圣洁庇护();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::圣洁庇护; }
    bool IgnoreSelf() const override { return false; }
    bool OnlyFriend() const override { return true; }
    bool OnlyEnemy() const override { return false; }
    int ActiveDistance() const override { return activeDistance; }

    // Set by the handler at every call.
    int activeDistance = 1;

private:
    void 圣洁庇护(std::shared_ptr<Role> holder);
};

}  // namespace Logic
