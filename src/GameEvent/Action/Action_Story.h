#pragma once
// A story line: the dialogue window with one or two portraits, after the camera has moved to the
// speaker (or to a soldier), completing when the player closes it.
#include <memory>
#include <string>

#include "Data/Enum/EM_Gender.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Vector2Int.h"
#include "GameEvent/Logic_Action.h"
#include "UI/Window/UI_Dialog_Controller.h"

namespace Marovane::Runtime {
class AssetReader;
class SO_Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_Story : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::剧情弹窗; }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& r);

    bool isLookAt = true;
    bool isLookAtDeadRole = false;
    std::string lookAtSoldierSign;
    bool isDouble = false;
    bool isRole1Speak = true;
    std::shared_ptr<SO_Role> role1;
    bool role1Black = false;
    std::string role1Name;
    EM_Gender role1Gender = EM_Gender::无;
    bool role1IsCurrent = false;
    bool role1IsDuelLive = false;
    std::shared_ptr<SO_Role> role2;
    bool role2Black = false;
    std::string role2Name;
    EM_Gender role2Gender = EM_Gender::无;
    bool role2IsCurrent = false;
    bool role2IsDuelLive = false;
    std::string text;

    // As authored (无 when not given), resolved into role1 and role2 when read.
    EM_Role role1ID = EM_Role::无, role2ID = EM_Role::无;
};

class Logic_Action_Story : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::剧情弹窗; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    UI_Dialog_ControllerParam dialogParam;

private:
    void SetParam(const SO_Action_Story& data);
    void SetParamRole1(const SO_Action_Story& data);
    void SetParamRole2(const SO_Action_Story& data);
    static bool LookAtRole(const SO_Action_Story& data, Vector2Int& cell);
    static bool LookAtSoldier(const SO_Action_Story& data, Vector2Int& cell);
};

}  // namespace Marovane::Runtime::GameEvent
