#pragma once
// On the frame the drag starts its trigger has already moved lastPosition, so the first moveVector
// is zero; afterwards it is the movement since the previous frame.
#include "Utility/Runtime/FSM/FSM_State.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Ostrel::Utility {

class InputState_OneTouch_Drag : public FSM_State {
public:
    using FSM_State::FSM_State;
    void OnState() override {
        using M = MobileInputUtil;
        if (M::TouchCount() != 1) return;
        M::lastTouchCount = 1;
        M::currentPosition = M::FirstTouch().position;
        M::isDragging = true;
        M::moveVector = M::currentPosition - M::lastPosition;
        M::lastPosition = M::currentPosition;
    }
    engine::Task<void> OnExitAsync() override {
        MobileInputUtil::isDragging = false;
        return FSM_State::OnExitAsync();
    }
};

}  // namespace Ostrel::Utility
