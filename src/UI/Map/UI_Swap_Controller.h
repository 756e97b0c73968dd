#pragma once
// The item swap page between doSwapRoleID and swapTargetRoleID; its cancel and its completion each clear the
// other flag.
#include "UI/Map/UI_ActionPage.h"

namespace Marovane::Runtime {

class UI_Swap_View : public Ostrel::UI::UIPanelView {};

class UI_Swap_Controller : public UI_ActionPage {
public:
    using ViewType = UI_Swap_View;
    using UI_ActionPage::UI_ActionPage;

protected:
    std::shared_ptr<Role> Actor() const override;
    void SetCancel() override;
    void SetOver(bool over) override;
};

}  // namespace Marovane::Runtime
