/*
 * Reads a tip record, checks the ids it will use, and at run time opens one tip window and waits
 * for the click on it. Two flags choose what the window receives: the job goes ahead of the skill,
 * and the plain text is the fallback when neither is set.
 */
#include "GameEvent/Action/Action_Tip.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"
#include "UI/UISystem.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_Tip::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Tip>();
    a->isJobTip = r.Flag("isJobTip");
    a->jobTip = r.Object("jobTip", [](AssetReader& j) {
        return UI_Tip_Controller::JobTip{j.Enum<EM_Job>("jobID"), j.Text("jobText")};
    });
    a->isSkillTip = r.Flag("isSkillTip");
    a->skillID = r.Enum<EM_Skill>("skillID");
    a->tipText = r.Text("tipText");
    return a;
}
void SO_Action_Tip::Check(GameEventCheck& check) const {
    if (isJobTip) check.Job(jobTip.jobID, "jobTip.jobID");
    // A record with both flags set shows its job, so its skillID goes unused and is not checked.
    if (isSkillTip && !isJobTip) check.Skill(skillID, "skillID");
}

engine::Task<void> Logic_Action_Tip::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Tip>(soAction);
    // Without a UI the action completes at once instead of waiting for a click.
    if (!data || !Global::UI || !Global::UI->UI) co_return;
    auto& windows = Global::UI->UI->Window();
    UI_Tip_Controller* tip = data->isJobTip     ? windows.Open<UI_Tip_Controller>(data->jobTip)
                             : data->isSkillTip ? windows.Open<UI_Tip_Controller>(data->skillID)
                                                : windows.Open<UI_Tip_Controller>(data->tipText);
    co_await tip->AsyncWaitClick();
}

}  // namespace Marovane::Runtime::GameEvent
