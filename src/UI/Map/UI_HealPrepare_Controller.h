#pragma once
// The heal page: the healer doHealRoleID and its target healTargetRoleID.
#include "UI/Map/UI_ActionPage.h"

namespace Marovane::Runtime {

class UI_HealPrepare_View : public Ostrel::UI::UIPanelView {};

class UI_HealPrepare_Controller : public UI_ActionPage {
public:
    using ViewType = UI_HealPrepare_View;
    using UI_ActionPage::UI_ActionPage;

protected:
    std::shared_ptr<Role> Actor() const override;
    std::shared_ptr<Role> Target() const override;
    void SetCancel() override;
    void SetOver(bool over) override;
};

}  // namespace Marovane::Runtime
