#pragma once
// The move action (角色移动到指定位置): a unit walks along a found path to a cell, or to the first
// free cell around another unit; the unit that was current before is current again afterwards.
#include <memory>

#include "GameEvent/Action/Action_Relocate.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_Move : public SO_Action, public SO_RelocateFields {
public:
    EM_GameEvent_ActionType ActionType() const override {
        return EM_GameEvent_ActionType::角色移动到指定位置;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_Move : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override {
        return EM_GameEvent_ActionType::角色移动到指定位置;
    }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    static std::shared_ptr<Role> GetMoveRole(const SO_Action_Move& data);
    static engine::Task<void> MoveToRole(std::shared_ptr<SO_Action_Move> data, std::shared_ptr<Role> me,
                                         std::shared_ptr<Role> targetRole);
    static engine::Task<void> MoveToPosition(std::shared_ptr<SO_Action_Move> data, std::shared_ptr<Role> me);

private:
    // The walk along the path just found, until the unit stands, then idle and ready on its cell.
    static engine::Task<void> Walk(std::shared_ptr<Role> me);

    std::shared_ptr<Role> lastRole;
};

}  // namespace Marovane::Runtime::GameEvent
