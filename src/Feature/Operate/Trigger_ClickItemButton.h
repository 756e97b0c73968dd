#pragma once
// The menu's item button. It fires only when the current unit has a usable item; otherwise it opens
// the tip "没有可用道具" once, with the machine paused until the tip's OK, which clears the button
// flag and resumes the machine in the open menu.
#include "Utility/Runtime/FSM/FSM_Trigger.h"

namespace Marovane::Runtime::Operate {

class Trigger_ClickItemButton final : public Ostrel::Utility::FSM_Trigger {
public:
    static constexpr const char* NO_ITEM_TIP = "<color=red>没有可用道具</color>";

    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;

    bool isOpened = false;

private:
    void OnTipOK();
};

}  // namespace Marovane::Runtime::Operate
