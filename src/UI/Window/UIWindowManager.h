#pragma once
// The window table: one entry per window class with its open flag, in the order the windows were
// first made. Any number of windows may be open over any page; every window open at the start of
// a pass gets that pass's per-frame call.
#include <any>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "UI/Base/UIBaseManager.h"
#include "UI/Base/UIControllerRegistry.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Ostrel::UI {

class UIWindowController;

class UIWindowManager : public UIBaseManager {
public:
    struct UIWindowState {
        bool isOpen = false;
        std::shared_ptr<UIWindowController> window;
    };

    UIWindowManager(UISystem* ui, engine::GameObject* uiParent, std::string assetPrefix);

    // Opens the window of the class with the content; raises UIException when it cannot be made.
    UIWindowController* Open(const Utility::ClassId& id, std::any displayContent);
    // Without content: the unsigned 8-bit value 0.
    UIWindowController* Open(const Utility::ClassId& id) { return Open(id, std::any(uint8_t(0))); }
    template <class TController, class TContent>
    TController* Open(TContent displayContent) {
        return dynamic_cast<TController*>(
            Open(UIControllerRegistry::Window<TController>(), std::any(std::move(displayContent))));
    }
    template <class TController>
    TController* Open() {
        return Open<TController, uint8_t>(uint8_t(0));
    }
    void Close(const Utility::ClassId& id);
    void Close(UIWindowController* controller);
    template <class TController>
    void Close() {
        Close(UIControllerRegistry::Window<TController>());
    }
    // Makes the window hidden (marked open) and runs its OnInit with the 32-bit integer 0.
    UIWindowController* Preload(const Utility::ClassId& id);
    template <class TController>
    TController* Preload() {
        return dynamic_cast<TController*>(Preload(UIControllerRegistry::Window<TController>()));
    }
    void CloseAll();

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Whether the class has an entry marked open.
    bool IsOpen(const Utility::ClassId& id) const;
    const Utility::OrderedTable<std::type_index, UIWindowState>& uiPool() const { return uiPool_; }

private:
    enum class Pass { Frame, Fixed, Late };
    void RunPass(Pass pass);
    std::shared_ptr<UIWindowController> Create(const Utility::ClassId& id);

    Utility::OrderedTable<std::type_index, UIWindowState> uiPool_;
    std::vector<std::shared_ptr<UIWindowController>> updateUI_;
};

}  // namespace Ostrel::UI
