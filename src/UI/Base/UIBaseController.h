#pragma once
// The logic half of a screen, made by a UI manager with the screen's view and kept for the rest of
// the run. The managers show and hide it through the canvas group of the view's object alone.
#include <any>
#include <cstdint>

#include "UI/Base/UIControllerRegistry.h"
#include "Utility/Runtime/ClassId.h"

namespace engine {
class CanvasGroup;
}

namespace Ostrel::UI {

class UIBaseView;
class UIPanelController;
class UIWindowController;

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

    // Opens page T through the UI root of this screen; nullptr when the open is refused.
    template <class T>
    T* OpenPanel() {
        return dynamic_cast<T*>(OpenPanel(UIControllerRegistry::Panel<T>()));
    }
    virtual UIPanelController* OpenPanel(const Utility::ClassId&) { return nullptr; }
    // Opens window T with a content value through the UI root of this screen.
    template <class T1, class T2>
    T1* OpenWindow(T2 displayContent) {
        return dynamic_cast<T1*>(OpenWindow(UIControllerRegistry::Window<T1>(), std::any(std::move(displayContent))));
    }
    // Opens window T without content (the unsigned 8-bit value 0).
    template <class T>
    T* OpenWindow() {
        return OpenWindow<T, uint8_t>(uint8_t(0));
    }
    virtual UIWindowController* OpenWindow(const Utility::ClassId&, std::any) { return nullptr; }

    // Switches the object of every animator of the view on or off.
    void OpenAnimator();
    void CloseAnimator();

    UIBaseView* const view;
    engine::CanvasGroup* const viewCanvasGroup;
};

}  // namespace Ostrel::UI
