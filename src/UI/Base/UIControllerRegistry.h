#pragma once
// The table from screen controller class to its maker. The managers know a screen only by its
// class; each screen registers itself (OSTREL_UI_PANEL / OSTREL_UI_WINDOW in its source file), and
// the typed open calls register their class on first use as well, so a screen that only code
// opens needs no registration. A controller that names its view type (using ViewType = ...) also
// gets that view registered as a template component under the view's class name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "Utility/Runtime/ClassId.h"
#include "engine/scene/Scene.h"

namespace Ostrel::UI {

class UIBaseController;
class UIBaseManager;
class UIBaseView;
class UIPanelController;
class UIWindowController;

class UIControllerRegistry {
public:
    using Maker = std::function<std::shared_ptr<UIBaseController>(UIBaseManager*, UIBaseView*, const Utility::ClassId&)>;
    struct Entry {
        Utility::ClassId id;
        Maker make;                                    // may be empty: nothing is made
        std::function<void(engine::Scene&)> registerView;  // may be empty
    };

    // Registers a page class: made with (manager, view, class).
    template <class T>
    static const Utility::ClassId& Panel();
    // Registers a window class: made with (manager, view).
    template <class T>
    static const Utility::ClassId& Window();
    // Registers a class with a maker of its own (tests; screens made in another way).
    static const Utility::ClassId& Register(Utility::ClassId id, Maker make,
                                           std::function<void(engine::Scene&)> registerView = nullptr);

    static const Entry* Find(std::type_index type);
    // By the class's short name ("UI_Map_Controller").
    static const Entry* FindByName(const std::string& shortName);
    // Registers every known view type in a scene (start-up).
    static void RegisterViewTypes(engine::Scene& scene);

private:
    static std::map<std::type_index, Entry>& Table();
    template <class T>
    static std::function<void(engine::Scene&)> ViewRegistrar();
};

template <class T>
std::function<void(engine::Scene&)> UIControllerRegistry::ViewRegistrar() {
    if constexpr (requires { typename T::ViewType; }) {
        return [](engine::Scene& scene) {
            using V = typename T::ViewType;
            auto name = Utility::ClassId::Of<V>().shortName;
            if (!scene.HasComponentType(name)) scene.template RegisterComponent<V>(name);
        };
    } else {
        return nullptr;
    }
}

template <class T>
const Utility::ClassId& UIControllerRegistry::Panel() {
    static const Utility::ClassId& id = Register(
        Utility::ClassId::Of<T>(),
        [](UIBaseManager* m, UIBaseView* v, const Utility::ClassId& c) -> std::shared_ptr<UIBaseController> {
            return std::make_shared<T>(m, v, c);
        },
        ViewRegistrar<T>());
    return id;
}

template <class T>
const Utility::ClassId& UIControllerRegistry::Window() {
    static const Utility::ClassId& id = Register(
        Utility::ClassId::Of<T>(),
        [](UIBaseManager* m, UIBaseView* v, const Utility::ClassId&) -> std::shared_ptr<UIBaseController> {
            return std::make_shared<T>(m, v);
        },
        ViewRegistrar<T>());
    return id;
}

}  // namespace Ostrel::UI

#define OSTREL_UI_PANEL(T) \
    [[maybe_unused]] static const auto& T##_ui_registration = ::Ostrel::UI::UIControllerRegistry::Panel<T>()
#define OSTREL_UI_WINDOW(T) \
    [[maybe_unused]] static const auto& T##_ui_registration = ::Ostrel::UI::UIControllerRegistry::Window<T>()
