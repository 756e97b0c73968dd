#pragma once
#include "Utility/Runtime/FSM/FSM_Trigger.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Ostrel::Utility {

class InputTrigger_NoTouch : public FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override { return MobileInputUtil::TouchCount() == 0; }
};

}  // namespace Ostrel::Utility
