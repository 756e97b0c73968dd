#pragma once
#include "Utility/Runtime/FSM/FSM_State.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Ostrel::Utility {

class InputState_TwoTouch : public FSM_State {
public:
    using FSM_State::FSM_State;
    engine::Task<void> OnEnterAsync() override {
        using M = MobileInputUtil;
        if (M::TouchCount() == 2) {
            M::lastTouchCount = 2;
            M::currentPosition = M::lastPosition = M::FirstTouch().position;
        }
        return FSM_State::OnEnterAsync();
    }
};

}  // namespace Ostrel::Utility
