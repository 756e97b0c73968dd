#pragma once
// A tip window: a job with its text, a skill, or a plain text; completes when it is closed.
#include <memory>
#include <string>
#include <vector>
#include "GameEvent/Logic_Action.h"
#include "UI/Window/UI_Tip_Controller.h"

namespace Marovane::Runtime {
class AssetReader;
}

namespace Marovane::Runtime::GameEvent {

class SO_Action_Tip : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::提示弹窗; }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& r);

    bool isJobTip = false;
    UI_Tip_Controller::JobTip jobTip;
    bool isSkillTip = false;
    EM_Skill skillID{};
    std::string tipText;
};

class Logic_Action_Tip : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::提示弹窗; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;
};

}  // namespace Marovane::Runtime::GameEvent
