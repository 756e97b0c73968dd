#pragma once
// The aura skill 统帅: each duelling friend within 2 of the holder (the holder too) gets one layer of
// the bonus 统帅 from it (统帅_觉醒 from an awakened holder).
#include "Logic/AuraSkill.h"

namespace Logic {

class Skill_统帅 : public AuraSkill {
public:
    Skill_统帅();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::统帅; }
    bool IgnoreSelf() const override { return false; }
    bool OnlyFriend() const override { return true; }
    bool OnlyEnemy() const override { return false; }
    int ActiveDistance() const override { return 2; }

private:
    void 统帅(std::shared_ptr<Role> holder);
};

}  // namespace Logic
