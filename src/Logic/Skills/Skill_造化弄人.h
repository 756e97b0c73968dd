#pragma once
// The aura skill 造化弄人: each duelling unit next to the holder gets one layer of the bonus 诅咒
// from it (诅咒_觉醒 from an awakened holder, who leaves itself out).
#include "Logic/AuraSkill.h"

namespace Logic {

class Skill_造化弄人 : public AuraSkill {
public:
    Skill_造化弄人();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::造化弄人; }
    bool IgnoreSelf() const override { return ignoreSelf; }
    bool OnlyFriend() const override { return false; }
    bool OnlyEnemy() const override { return false; }
    int ActiveDistance() const override { return 1; }

    // Set by the handler at every call: an awakened holder leaves itself out.
    bool ignoreSelf = false;

private:
    void 造化弄人(std::shared_ptr<Role> holder);
};

}  // namespace Logic
