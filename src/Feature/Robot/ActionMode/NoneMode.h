#pragma once
// The idle mode: the unit does nothing and its action is not ended.
#include <memory>
#include <optional>
#include <vector>

#include "Feature/Robot/RobotAction.h"
#include "Feature/Robot/RobotHelper.h"

namespace Marovane::Runtime {

class Item;
class Role;

class NoneMode : public RobotAction {
public:
    EM_RobotActionType ActionType() const override { return EM_RobotActionType::无; }
    engine::Task<void> RobotLogic() override;
};

}  // namespace Marovane::Runtime
