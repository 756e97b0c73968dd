#pragma once
// The common part of the page and window managers: the owning UI root, the parent object of the
// screens, the asset prefix, showing and hiding through the canvas group, and making a screen from
// its template ("Panel_"/"Window_" + the controller's class name without "_Controller").
#include <memory>
#include <string>

#include "UI/Base/IUIManager.h"
#include "Utility/Runtime/ClassId.h"

namespace engine {
class GameObject;
}

namespace Ostrel::UI {

class UIBaseController;
class UISystem;

class UIBaseManager : public IUIManager {
public:
    UIBaseManager(UISystem* ui, engine::GameObject* uiParent, std::string assetPrefix);

    UISystem* const ui;
    engine::GameObject* const uiParent;
    const std::string assetPrefix;

    // Shown: opacity 1, interactable, blocks rays. Hidden: opacity 0, neither.
    void Show(UIBaseController* controller);
    void Hide(UIBaseController* controller);

    // The asset key of a controller class under a prefix.
    static std::string AssetKey(const std::string& prefix, const Utility::ClassId& id);

protected:
    enum class ScreenKind { Panel, Window };
    // Loads the template, makes it under uiParent, finds the view and makes the controller. On
    // failure logs the text as an error and raises UIException with it; whatever instance was made
    // stays under the parent.
    std::shared_ptr<UIBaseController> CreateScreen(const Utility::ClassId& id, ScreenKind kind);
};

}  // namespace Ostrel::UI
