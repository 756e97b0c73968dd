#pragma once
// The awaken page, opened by the awaken confirmation's OK: the current unit awakens awakeTargetRoleID.
#include "UI/Map/UI_ActionPage.h"

namespace Marovane::Runtime {

class UI_Awake_View : public Ostrel::UI::UIPanelView {};

class UI_Awake_Controller : public UI_ActionPage {
public:
    using ViewType = UI_Awake_View;
    using UI_ActionPage::UI_ActionPage;

protected:
    std::shared_ptr<Role> Actor() const override;
    std::shared_ptr<Role> Target() const override;
    void SetCancel() override;
    void SetOver(bool over) override;
};

}  // namespace Marovane::Runtime
