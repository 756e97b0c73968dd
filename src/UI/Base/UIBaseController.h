#pragma once
// The logic half of a screen, made by a UI manager with the screen's view and kept for the rest of
// the run. The managers show and hide it through the canvas group of the view's object alone.
namespace engine {
class CanvasGroup;
}

namespace Ostrel::UI {

class UIBaseView;

class UIBaseController {
public:
    // Takes the canvas group of the view's object, adding one when there is none.
    explicit UIBaseController(UIBaseView* view);
    virtual ~UIBaseController() = default;
    UIBaseController(const UIBaseController&) = delete;
    UIBaseController& operator=(const UIBaseController&) = delete;

    // Per-frame steps, called by the managers (the current page; every open window).
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}

    // Switches the object of every animator of the view on or off.
    void OpenAnimator();
    void CloseAnimator();

    UIBaseView* const view;
    engine::CanvasGroup* const viewCanvasGroup;
};

}  // namespace Ostrel::UI
