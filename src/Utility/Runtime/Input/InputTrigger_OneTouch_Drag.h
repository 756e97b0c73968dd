#pragma once
// A drag starts when one check sees the finger more than 8 pixels from the previous check. Every
// check moves the reference point along, so the threshold is per check, not per gesture: a finger
// creeping 8 pixels or less per frame never starts a drag.
#include "Utility/Runtime/FSM/FSM_Trigger.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Ostrel::Utility {

class InputTrigger_OneTouch_Drag : public FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override {
        using M = MobileInputUtil;
        if (M::lastTouchCount != 1 || M::TouchCount() != 1 ||
            M::FirstTouch().phase != engine::TouchPhase::Moved)
            return false;
        M::currentPosition = M::FirstTouch().position;
        const engine::Vector2 previous = M::lastPosition;
        M::lastPosition = M::currentPosition;
        return M::GetSquaredDistance(previous, M::currentPosition) > 64.0f;
    }
};

}  // namespace Ostrel::Utility
