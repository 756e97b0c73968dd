#pragma once
// Targeting for the attack action: its range and selection tip, until a tap picks a valid unit or
// empty terrain returns to the menu.
#include "Feature/Operate/Target/State_ClickTargetBase.h"

namespace Marovane::Runtime::Operate {

class State_ClickDuelButton final : public State_ClickTargetBase {
public:
    explicit State_ClickDuelButton(Ostrel::Utility::ClassId id)
        : State_ClickTargetBase(std::move(id), Feature_Data::EM_RoleAction::Attack) {}

protected:
    void SetActingRole() override;
};

}  // namespace Marovane::Runtime::Operate
