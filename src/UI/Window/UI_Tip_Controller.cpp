/*
 * Shows one notice in the look that fits its content and runs the callers' actions when it closes.
 * OnOpen sets aside a pending OK, raises the flag and picks a Show method by content type; each of
 * these switches the view's mode before filling it. OnClose runs the collected actions before
 * lowering the flag, and openings_ tells it whether one of them opened the tip again.
 */
#include "UI/Window/UI_Tip_Controller.h"

#include "DataBase/SO_Bonus.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Feature_Message.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_SkillIcon_View.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_Tip_Controller);

UI_Tip_Controller::UI_Tip_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), tipView(dynamic_cast<UI_Tip_View*>(v)) {}

void UI_Tip_Controller::OnInit(const std::any&) {
    if (!tipView) return;
    if (tipView->关闭) {
        tipView->关闭->onClick.RemoveAllListeners();
        tipView->关闭->onClick.AddListener([this] { OnClickOK(); });
    }
    UIExtender::InitWaitClick(tipView->等待点击);
}

void UI_Tip_Controller::OnOpen(const std::any& content) {
    // Reopened while open: the earlier caller still waits for its action.
    if (opened_.Get() && OK) earlierOK_.push_back(std::move(OK));
    OK = nullptr;
    opened_.Open();
    ++openings_;
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchTerrainDisplayInMap, false);
    // any_cast matches the exact type, so a text must arrive as std::string; a string literal
    // stored as const char* would match no branch.
    if (auto* text = std::any_cast<std::string>(&content)) {
        ShowText(*text);
    } else if (auto* job = std::any_cast<JobTip>(&content)) {
        ShowJob(*job);
    } else if (auto* bonus = std::any_cast<BonusTip>(&content)) {
        ShowBonus(*bonus);
    } else if (auto* skill = std::any_cast<EM_Skill>(&content)) {
        ShowSkill(*skill);
    }
    if (tipView && tipView->等待点击) tipView->等待点击->SetActive(true);
}

void UI_Tip_Controller::OnClose() {
    const long opening = openings_;
    // Releases the waits begun before this close, even if an action below reopens the tip and the
    // flag stays up.
    opened_.Closing();
    // Moved to a local list, so an action that reopens the tip cannot change the list being looped
    // over.
    std::vector<std::function<void()>> actions = std::move(earlierOK_);
    earlierOK_.clear();
    // The latest action goes last: openings that set A, B and then C run A, B, C. OK is emptied
    // before the loop, so one set by a reopening action survives for the next close.
    if (OK) actions.push_back(std::move(OK));
    OK = nullptr;
    for (auto& action : actions) action();
    // An action that opened the tip again leaves the new opening as it is.
    if (openings_ == opening) {
        opened_.Close();
        if (tipView && tipView->等待点击) tipView->等待点击->SetActive(false);
    }
    if (tipView) UIExtender::PlaySound(tipView->soundClick);
}

engine::Task<void> UI_Tip_Controller::AsyncWaitClick() {
    return opened_.WaitCleared();
}

void UI_Tip_Controller::OnClickOK() {
    Close<UI_Tip_Controller>();
}

void UI_Tip_Controller::ShowText(const std::string& text) {
    if (!tipView) return;
    tipView->SwitchTextMode();
    if (tipView->消息文本) tipView->消息文本->setText(text);
}

void UI_Tip_Controller::ShowJob(const JobTip& tip) {
    if (!tipView) return;
    tipView->SwitchJobMode();
    if (tipView->描述文本) tipView->描述文本->setText(tip.jobText);
    const auto* job = SO_Job::DB().Find(tip.jobID);
    // The text is already set, so a job that is not found, or a missing animator or runtime, only
    // costs the animation.
    if (!job || !*job || !tipView->职业动画 || !engine::Runtime::HasCurrent()) return;
    auto& rt = engine::Runtime::Current();
    const std::string& address = (*job)->battleReadyAOC;
    // The address is checked first, so only a controller the assets hold is loaded.
    if (!address.empty() && rt.assets().Has(address))
        tipView->职业动画->SetController(rt.animations().LoadController(address));
}

void UI_Tip_Controller::ShowBonus(const BonusTip& tip) {
    if (!tipView) return;
    tipView->SwitchBonusMode();
    if (tipView->描述文本) tipView->描述文本->setText(tip.bonusText);
    const auto* bonus = SO_Bonus::DB().Find(tip.bonusID);
    if (tipView->图标 && bonus && *bonus) tipView->图标->Show((*bonus)->icon, (*bonus)->border, false);
}

void UI_Tip_Controller::ShowSkill(EM_Skill id) {
    if (!tipView) return;
    tipView->SwitchSkillMode();
    const auto* skill = SO_Skill::DB().Find(id);
    if (!skill || !*skill) return;
    // The name and description are joined into one line, as in "Name : description".
    if (tipView->描述文本)
        tipView->描述文本->setText((*skill)->displayName + " : " + (*skill)->normalDescription);
    if (tipView->图标) tipView->图标->Show((*skill)->iconSmall, (*skill)->border, false);
}

}  // namespace Marovane::Runtime
