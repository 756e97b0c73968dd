/*
 * Pairs the authored flags and identity of a duel test with the handler that evaluates them, which
 * keeps the record in a member so that its private checks need no record parameter.
 */
#pragma once
// Holds for the current duel by its distance, the acceptor's weapon and which side is which unit.
#include <memory>
#include <string>
#include <vector>
#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Role.h"
#include "GameEvent/Logic_Condition.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Condition_CustomRoleAtDuel : public SO_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::CustomRoleAtDuel;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Condition> FromJson(AssetReader& r);

    bool isMelee = false;
    bool isRemote = false;
    bool isCanCounter = false;
    // These two choose the sides that the identity below is compared with; with both clear it is
    // not compared at all.
    bool isChallenger = false;
    bool isAcceptor = false;
    // The identity is ranked, not combined: faction if it is not 无, else role if it is not 无, else
    // soldierSign.
    EM_Faction faction = EM_Faction::无;
    EM_Role role = EM_Role::无;
    std::string soldierSign;
};

class Logic_Condition_CustomRoleAtDuel : public Logic_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::CustomRoleAtDuel;
    }
    bool IsTrigger(std::shared_ptr<SO_Condition> soCondition) override;

    // Overwritten by each IsTrigger call. The private checks dereference it unguarded, so they may
    // run only after IsTrigger has found it non-null.
    std::shared_ptr<SO_Condition_CustomRoleAtDuel> data;

private:
    bool CheckDuelType() const;
    bool CheckMelee() const;
    bool CheckRemote() const;
    bool CheckCounter() const;
    bool CheckDuelRole() const;
    bool CheckChallenger() const;
    bool CheckAcceptor() const;
    bool CheckRole(const Role* unit) const;
};

}  // namespace Marovane::Runtime::GameEvent
