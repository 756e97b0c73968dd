#pragma once
// The list of items a unit has just received, each with its icon, name and count; it closes on
// either of its two close areas. Every opening with a list rebuilds the whole list from it. The
// window changes no game state; its opener awaits AsyncWaitClick() before handing the items out.
#include <memory>
#include <vector>

#include "Data/Reward.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UI_Reward_View.h"
#include "UI/Window/WindowFlag.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {


class UI_Reward_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_Reward_View;
    UI_Reward_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);

    // Content: std::vector<Reward>; anything else keeps the previous entries.
    void OnInit(const std::any& displayContent) override;
    void OnOpen(const std::any& displayContent) override;
    void OnClose() override;

    // Completes once the window has closed (at once when it is not open).
    engine::Task<void> AsyncWaitClick();
    // The player's press of a close area.
    void OnClickOK();

    bool opened() const { return opened_.Get(); }
    // The entries shown, in the order of the rewards.
    const std::vector<UI_RoleStatus_Item_View*>& itemUIList() const { return itemUIList_; }

    UI_Reward_View* const rewardView;

private:
    void Rebuild(const std::vector<Reward>& rewards);

    Ostrel::UI::WindowFlag opened_;
    std::vector<UI_RoleStatus_Item_View*> itemUIList_;
    std::unique_ptr<Ostrel::Utility::SceneObjectPool<UI_RoleStatus_Item_View>> itemUIPool_;
};

}  // namespace Marovane::Runtime
