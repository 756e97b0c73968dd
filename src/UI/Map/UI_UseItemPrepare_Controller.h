#pragma once
// The item page for the current unit; it reports its completion only once the unit's action has ended.
#include "UI/Map/UI_ActionPage.h"

namespace Marovane::Runtime {

class UI_UseItemPrepare_View : public Ostrel::UI::UIPanelView {};

class UI_UseItemPrepare_Controller : public UI_ActionPage {
public:
    using ViewType = UI_UseItemPrepare_View;
    using UI_ActionPage::UI_ActionPage;

protected:
    std::shared_ptr<Role> Actor() const override;
    void SetCancel() override;
    void SetOver(bool over) override;
    bool ReportsAfterEnd() const override { return true; }
};

}  // namespace Marovane::Runtime
