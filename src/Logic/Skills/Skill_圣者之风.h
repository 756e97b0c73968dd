#pragma once
// The aura skill 圣者之风: when the holder's faction turn starts, each wounded friend within 2 (the
// holder too) gets one layer of the bonus 圣者之风 from it (圣者之风_觉醒 from an awakened holder),
// which heals right after the turn banner.
#include "Logic/AuraSkill.h"

namespace Logic {

class Skill_圣者之风 : public AuraSkill {
public:
    Skill_圣者之风();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::圣者之风; }
    bool IgnoreSelf() const override { return false; }
    bool OnlyFriend() const override { return true; }
    bool OnlyEnemy() const override { return false; }
    int ActiveDistance() const override { return 2; }

private:
    void 圣者之风(std::shared_ptr<Role> holder);
};

}  // namespace Logic
