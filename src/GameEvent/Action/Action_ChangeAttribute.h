#pragma once
// The attribute change (属性变更): exactly one change a run, the first whose flag is set: the
// awakened mark, experience (through the experience window), HP, the level (kept within 1 and the
// maximum), else one of the nine attributes by seeds used or taken back.
#include <memory>
#include <string>

#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Role/Role.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_ChangeAttribute : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::属性变更; }

    bool currentRole = false;
    EM_Role modifierRole = EM_Role::无;
    std::string modifierSoldierSign;
    bool awakened = false;
    bool expChange = false;
    bool hpChange = false;
    bool levelChange = false;
    Role::EM_RoleAttribute attributeType = Role::EM_RoleAttribute::生命值上限;
    int modifier = 0;
    bool 觉醒 = false;
    bool 死亡 = false;
    bool 濒死 = false;

    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_ChangeAttribute : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::属性变更; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    static std::shared_ptr<Role> GetTargetRole(const SO_Action_ChangeAttribute& data);
    // Each returns whether its flag is set, that is whether it was this run's change.
    static bool SetAwakened(const SO_Action_ChangeAttribute& data, Role& targetRole);
    static engine::Task<bool> SetEXP(std::shared_ptr<SO_Action_ChangeAttribute> data,
                                     std::shared_ptr<Role> targetRole);
    static engine::Task<bool> SetHP(std::shared_ptr<SO_Action_ChangeAttribute> data,
                                    std::shared_ptr<Role> targetRole);
    static bool SetLevel(const SO_Action_ChangeAttribute& data, Role& targetRole);
    static void SetAttribute(const SO_Action_ChangeAttribute& data, Role& targetRole);
    static void AttributePlus(const SO_Action_ChangeAttribute& data, Role& targetRole);
    static void AttributeSub(const SO_Action_ChangeAttribute& data, Role& targetRole);
    // The seed item of an attribute; an attribute outside the nine is std::out_of_range.
    static EM_Item SeedOf(Role::EM_RoleAttribute attribute);
};

}  // namespace Marovane::Runtime::GameEvent
