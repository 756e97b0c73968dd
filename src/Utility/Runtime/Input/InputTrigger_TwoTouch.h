#pragma once
#include "Utility/Runtime/FSM/FSM_Trigger.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Ostrel::Utility {

class InputTrigger_TwoTouch : public FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override { return MobileInputUtil::TouchCount() == 2; }
};

}  // namespace Ostrel::Utility
