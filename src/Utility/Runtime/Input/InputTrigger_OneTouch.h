#pragma once
#include "Utility/Runtime/FSM/FSM_Trigger.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Ostrel::Utility {

class InputTrigger_OneTouch : public FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override { return MobileInputUtil::TouchCount() == 1; }
};

}  // namespace Ostrel::Utility
