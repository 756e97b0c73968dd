/*
 * Ties a controller to its view: the constructor finds or adds the canvas group that the managers
 * use to show the screen, and two methods switch the objects of the view's animators.
 */
#include "UI/Base/UIBaseController.h"

#include "UI/Base/UIBaseView.h"
#include "engine/scene/CanvasGroup.h"

namespace Ostrel::UI {

namespace {
// Returns null for a missing view or object; the managers' Show and Hide then do nothing.
engine::CanvasGroup* GroupOf(UIBaseView* view) {
    if (!view || !view->gameObject()) return nullptr;
    auto* g = view->gameObject();
    if (auto* cg = g->GetComponent<engine::CanvasGroup>()) return cg;
    return g->AddComponent<engine::CanvasGroup>();
}

void SwitchAnimators(UIBaseView* view, bool on) {
    if (!view) return;
    // A copy: switching an object may wake components that touch the view.
    auto list = view->GetAnimators();
    // Empty references in the list are skipped. The whole object is switched, not just its
    // animator.
    for (auto& a : list)
        if (auto* c = a.get(); c && c->gameObject()) c->gameObject()->SetActive(on);
}
}  // namespace

UIBaseController::UIBaseController(UIBaseView* v) : view(v), viewCanvasGroup(GroupOf(v)) {}

void UIBaseController::OpenAnimator() { SwitchAnimators(view, true); }
void UIBaseController::CloseAnimator() { SwitchAnimators(view, false); }

}  // namespace Ostrel::UI
