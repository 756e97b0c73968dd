#pragma once
// The bonus 圣者之风_觉醒 of an awakened 圣者之风 holder: heals after the turn banner as 圣者之风 with
// m1.y, unless the unit also holds 圣者之风 layers, whose rule then heals both.
#include <memory>

#include "Logic/Bonus.h"

namespace Marovane::Runtime {
class Role;
}

namespace Logic {

class Bonus_圣者之风_觉醒 : public Bonus {
public:
    using Role = Marovane::Runtime::Role;

    Bonus_圣者之风_觉醒();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::圣者之风_觉醒; }

    // The unit holds 圣者之风 layers.
    static bool HadNormalVersion(const std::shared_ptr<Role>& unit);

private:
    void 回合开始动画播放完成后(std::shared_ptr<Role> unit);
};

}  // namespace Logic
