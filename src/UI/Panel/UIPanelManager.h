#pragma once
// The page stack: exactly one page, the top, is current, shown and updated; pages below it are
// hidden. Pages are made once per class from their templates and reused.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "UI/Base/UIBaseManager.h"
#include "UI/Base/UIControllerRegistry.h"

namespace Ostrel::UI {

class UIPanelController;

class UIPanelManager : public UIBaseManager {
public:
    UIPanelManager(UISystem* ui, engine::GameObject* uiParent, std::string assetPrefix);

    // Opens the page of the class; returns the current page afterwards, or nullptr when refused
    // (a class lower in the stack). Raises UIException when the page cannot be made, after showing
    // the page that was current again.
    UIPanelController* Open(const Utility::ClassId& id);
    template <class T>
    T* Open() {
        return dynamic_cast<T*>(Open(UIControllerRegistry::Panel<T>()));
    }
    // Makes the page hidden and runs its OnInit without opening it; an existing page is returned as is.
    UIPanelController* Preload(const Utility::ClassId& id);
    template <class T>
    T* Preload() {
        return dynamic_cast<T*>(Preload(UIControllerRegistry::Panel<T>()));
    }
    void Close();
    void CloseNotReturn();
    // Closes every page (each with OnClose, each page uncovered with OnReturn) and destroys them all.
    void CloseAll();
    // Whether the current page is exactly of the class (a derived class does not count).
    bool CurrentIsType(const Utility::ClassId& id) const;
    template <class T>
    bool CurrentIsType() const {
        return CurrentIsType(UIControllerRegistry::Panel<T>());
    }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    UIPanelController* current() const { return current_.get(); }
    // The open pages, bottom first.
    const std::vector<std::shared_ptr<UIPanelController>>& uiStack() const { return uiStack_; }
    size_t poolSize() const { return uiPool_.size(); }

private:
    void OpenStep(const Utility::ClassId& id);
    void CloseCurrent(bool giveReturn);
    std::shared_ptr<UIPanelController> Create(const Utility::ClassId& id);

    std::shared_ptr<UIPanelController> current_;
    std::vector<std::shared_ptr<UIPanelController>> uiStack_;
    std::unordered_map<std::type_index, std::shared_ptr<UIPanelController>> uiPool_;
};

}  // namespace Ostrel::UI
