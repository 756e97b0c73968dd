#pragma once
// Targeting for the heal action: its range and selection tip, until a tap picks a valid unit or
// empty terrain returns to the menu.
#include "Feature/Operate/Target/State_ClickTargetBase.h"

namespace Marovane::Runtime::Operate {

class State_ClickHealButton final : public State_ClickTargetBase {
public:
    explicit State_ClickHealButton(Ostrel::Utility::ClassId id)
        : State_ClickTargetBase(std::move(id), Feature_Data::EM_RoleAction::Heal) {}

protected:
    void SetActingRole() override;
};

}  // namespace Marovane::Runtime::Operate
