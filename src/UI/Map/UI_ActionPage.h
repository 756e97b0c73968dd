#pragma once
// What the heal, awaken, swap and item pages share: a page over the map for the acting unit, whose
// cancel reports through a flag of the operation feature and whose completion reports the action
// done, shows the unit info and ends the acting unit's action. The effects themselves (healing,
// awakening, the exchange, the item) join these pages with the map screens.
#include <memory>

#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class Role;

class UI_ActionPage : public Ostrel::UI::UIPanelController {
public:
    using UIPanelController::UIPanelController;

    void OnClickCancel();
    // The action has been applied: the page closes and reports; completes once the acting unit's
    // action has ended (its action-end level events included).
    engine::Task<void> Complete();

protected:
    virtual std::shared_ptr<Role> Actor() const = 0;
    // The unit acted upon, made current when it can no longer act; none for the item page.
    virtual std::shared_ptr<Role> Target() const { return nullptr; }
    virtual void SetCancel() = 0;
    virtual void SetOver(bool over) = 0;
    // The item page reports after the action has ended, the others before.
    virtual bool ReportsAfterEnd() const { return false; }
};

}  // namespace Marovane::Runtime
