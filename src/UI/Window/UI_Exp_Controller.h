#pragma once
// Grants a unit experience and shows it: icon, name, level, the experience before, the gain and after,
// and a bar that fills from the old value to the new one. A gain that completes a level closes the
// window by itself, opens the level-up window and, with experience left over, opens this window
// again for the rest; AsyncWaitClick() completes only when the whole chain is over.
#include <memory>

#include "UI/Window/UIWindowController.h"
#include "UI/Window/UI_Exp_View.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class Role;

class UI_Exp_Controller : public Ostrel::UI::UIWindowController {
public:
    struct ExpParam {
        ExpParam() = default;
        ExpParam(std::shared_ptr<Role> role, int offset) : getExpRole(std::move(role)), expOffset(offset) {}
        std::shared_ptr<Role> getExpRole;
        int expOffset = 0;
    };

    using ViewType = UI_Exp_View;
    UI_Exp_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);
    ~UI_Exp_Controller() override;

    void OnInit(const std::any& displayContent) override;
    // Content: ExpParam; anything else logs an error and does nothing.
    void OnOpen(const std::any& displayContent) override;
    void OnClose() override;

    // Completes once the whole display, chained windows included, is over.
    engine::Task<void> AsyncWaitClick();
    // The player's press of the close button (enabled once the bar has filled without a level-up).
    void OnClickOK();

    void ShowWaitClick(bool canClose);
    float GetExpUI() const;
    void SetExpUI(float value);

    bool playOver() const { return *playOver_; }
    const ExpParam& expParam() const { return expParam_; }
    // The fill time of the current opening's bar, in seconds of game time.
    float fillDuration() const { return fillDuration_; }

    UI_Exp_View* const expView;

private:
    static engine::Task<void> PlayExpAnime(UI_Exp_Controller* self, std::shared_ptr<const bool> alive,
                                           ExpParam param);
    void FillBar(float target, float duration);

    std::shared_ptr<bool> playOver_ = std::make_shared<bool>(true);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ExpParam expParam_;
    float fillDuration_ = 0;
};

}  // namespace Marovane::Runtime
