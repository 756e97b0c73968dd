#pragma once
// Any movement of either of two fingers starts a zoom; there is no threshold.
#include "Utility/Runtime/FSM/FSM_Trigger.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Ostrel::Utility {

class InputTrigger_TwoTouch_Zoom : public FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override {
        using M = MobileInputUtil;
        if (M::lastTouchCount != 2 || M::TouchCount() != 2) return false;
        const auto& a = M::activeTouches[0];
        const auto& b = M::activeTouches[1];
        if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return false;
        M::lastDistance = M::GetSquaredDistance(a.position, b.position);
        return true;
    }
};

}  // namespace Ostrel::Utility
