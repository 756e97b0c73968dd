#pragma once
// The view of a screen: the component on the screen's root object that holds its widgets. A
// derived view binds its widget fields by object name in BindWidgets (run when the view wakes);
// a widget that is missing is reported by its name. The view also caches the animators below it,
// which the controllers switch on and off.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Ostrel::UI {

class UIBaseView : public engine::Component {
public:
    // The animator components; empty until first asked.
    std::vector<engine::Ref<engine::Component>> animators;

    // Which components count as animators: the engine's animators (tests put stand-ins here).
    static std::function<bool(const engine::Component&)>& AnimatorKind();

    // The cached animators, collected again on every call while none was found: every animator on
    // this object and below, inactive objects included, in hierarchy order.
    const std::vector<engine::Ref<engine::Component>>& GetAnimators();

    void Awake() override;
    // Called once when the view wakes: the derived view binds its widgets here.
    virtual void BindWidgets() {}

    // The names of the widgets BindWidgets did not find.
    const std::vector<std::string>& missingWidgets() const { return missing_; }

protected:
    // Binds field to component T on the object of that name at or below the view's object;
    // a missing object or component is logged as an error naming the widget.
    template <class T>
    bool Bind(T*& field, std::string_view objectName) {
        field = nullptr;
        engine::GameObject* g = FindWidget(objectName);
        if (g) field = g->GetComponent<T>();
        if (!field) ReportMissing(objectName);
        return field != nullptr;
    }
    // Binds an object (no component).
    bool BindObject(engine::GameObject*& field, std::string_view objectName);

private:
    engine::GameObject* FindWidget(std::string_view objectName) const;
    void ReportMissing(std::string_view objectName);
    std::vector<std::string> missing_;
};

}  // namespace Ostrel::UI
