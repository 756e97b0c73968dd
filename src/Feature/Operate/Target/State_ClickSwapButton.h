#pragma once
// Targeting for the swap action: its range and selection tip, until a tap picks a valid unit or
// empty terrain returns to the menu.
#include "Feature/Operate/Target/State_ClickTargetBase.h"

namespace Marovane::Runtime::Operate {

class State_ClickSwapButton final : public State_ClickTargetBase {
public:
    explicit State_ClickSwapButton(Ostrel::Utility::ClassId id)
        : State_ClickTargetBase(std::move(id), Feature_Data::EM_RoleAction::Swap) {}

protected:
    void SetActingRole() override;
};

}  // namespace Marovane::Runtime::Operate
