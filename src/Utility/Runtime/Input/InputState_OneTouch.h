#pragma once
// The pointer position is the new finger's already on the frame the touch began.
#include "Utility/Runtime/FSM/FSM_State.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Ostrel::Utility {

class InputState_OneTouch : public FSM_State {
public:
    using FSM_State::FSM_State;
    engine::Task<void> OnEnterAsync() override {
        using M = MobileInputUtil;
        if (M::TouchCount() == 1) {
            M::lastTouchCount = 1;
            M::currentPosition = M::lastPosition = M::FirstTouch().position;
        }
        return FSM_State::OnEnterAsync();
    }
};

}  // namespace Ostrel::Utility
