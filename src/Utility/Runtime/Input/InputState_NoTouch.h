#pragma once
#include "Utility/Runtime/FSM/FSM_State.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Ostrel::Utility {

class InputState_NoTouch : public FSM_State {
public:
    using FSM_State::FSM_State;
    engine::Task<void> OnEnterAsync() override {
        if (MobileInputUtil::TouchCount() == 0) MobileInputUtil::lastTouchCount = 0;
        return FSM_State::OnEnterAsync();
    }
};

}  // namespace Ostrel::Utility
