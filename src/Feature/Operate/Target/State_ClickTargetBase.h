#pragma once
// The entry and exit the four targeting states share: the menu and unit info hidden, the action's
// selection tip shown and its range painted around the current unit; the tip goes on leaving. Each
// state first stores the acting unit where its action's screen reads it.
#include "Feature/Feature_Data.h"
#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime::Operate {

class State_ClickTargetBase : public OperateState {
public:
    State_ClickTargetBase(Ostrel::Utility::ClassId id, Feature_Data::EM_RoleAction action)
        : OperateState(std::move(id)), action(action) {}
    engine::Task<void> OnEnterAsync() override;
    engine::Task<void> OnExitAsync() override;

    const Feature_Data::EM_RoleAction action;

protected:
    virtual void SetActingRole() {}
};

}  // namespace Marovane::Runtime::Operate
