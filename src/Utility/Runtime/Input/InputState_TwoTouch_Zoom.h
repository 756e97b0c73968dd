#pragma once
// On the frame the zoom starts zoomDistance is zero (the trigger has just set lastDistance);
// afterwards it is the change of the squared finger distance since the previous frame.
#include "Utility/Runtime/FSM/FSM_State.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Ostrel::Utility {

class InputState_TwoTouch_Zoom : public FSM_State {
public:
    using FSM_State::FSM_State;
    void OnState() override {
        using M = MobileInputUtil;
        if (M::TouchCount() != 2) return;
        M::lastTouchCount = 2;
        M::currentPosition = M::FirstTouch().position;
        const float d = M::GetSquaredDistance(M::activeTouches[0].position, M::activeTouches[1].position);
        M::zoomDistance = d - M::lastDistance;
        M::lastDistance = d;
        M::currentDistance = d;
        M::isZooming = true;
        M::lastPosition = M::currentPosition;
    }
    engine::Task<void> OnExitAsync() override {
        MobileInputUtil::isZooming = false;
        return FSM_State::OnExitAsync();
    }
};

}  // namespace Ostrel::Utility
