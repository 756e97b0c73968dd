#pragma once
// The faction change (战场中转换阵营): a character, or every soldier of a sign, is remade in another
// faction under a new run-time ID with the settings it takes there; the last one remade is the
// current unit afterwards.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_Role.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_ChangeFaction : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::战场中转换阵营; }

    bool isSoldier = false;
    std::string soldierSign;
    EM_Role roleID = EM_Role::无;
    ChangeFactionData changeFactionData;

    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_ChangeFaction : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::战场中转换阵营; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

private:
    std::vector<std::shared_ptr<Role>> soldiers;
};

}  // namespace Marovane::Runtime::GameEvent
