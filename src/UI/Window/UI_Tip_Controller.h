#pragma once
// The one-button notice: shows a text, a job with its battle-ready animation, a bonus or a skill
// with its icon, and closes on its button. A caller learns of the close through `OK` (set after
// opening, run at the close) or by awaiting AsyncWaitClick(), or both; OK runs first. A tip opened
// again while it is still open keeps the earlier callers' OK actions and runs them all, in the
// order they were set, on the one close, so no waiting flow is left hanging.
#include <functional>
#include <string>
#include <vector>

#include "Data/Enum/EM_Bonus.h"
#include "Data/Enum/EM_Job.h"
#include "Data/Enum/EM_Skill.h"
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UI_Tip_View.h"
#include "UI/Window/WindowFlag.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class UI_Tip_Controller : public Ostrel::UI::UIWindowController {
public:
    // A job tip of the level events (its two fields, in this order, are part of their data).
    struct JobTip {
        EM_Job jobID{};
        std::string jobText;
    };
    // A bonus with the text its caller made (name, stack count, description).
    struct BonusTip {
        EM_Bonus bonusID{};
        std::string bonusText;
    };

    using ViewType = UI_Tip_View;
    UI_Tip_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);

    // Content: std::string, JobTip, BonusTip or EM_Skill; anything else keeps the previous look.
    void OnInit(const std::any& displayContent) override;
    void OnOpen(const std::any& displayContent) override;
    void OnClose() override;

    // Completes once the window has closed (at once when it is not open).
    engine::Task<void> AsyncWaitClick();
    // The player's press of the close button.
    void OnClickOK();

    bool opened() const { return opened_.Get(); }

    // Run when the window closes; cleared at every opening (an earlier opening's action is kept).
    std::function<void()> OK;

    UI_Tip_View* const tipView;

private:
    void ShowText(const std::string& text);
    void ShowJob(const JobTip& tip);
    void ShowBonus(const BonusTip& tip);
    void ShowSkill(EM_Skill skill);

    Ostrel::UI::WindowFlag opened_;
    long openings_ = 0;
    std::vector<std::function<void()>> earlierOK_;
};

}  // namespace Marovane::Runtime
