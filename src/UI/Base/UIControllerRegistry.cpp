/*
 * Keeps one table of screen classes, keyed by type, that registrations fill and lookups read.
 * Register hands back the id stored in the table, and because map nodes do not move, that
 * reference stays valid as more classes are added.
 */
#include "UI/Base/UIControllerRegistry.h"

#include "engine/scene/Scene.h"

namespace Ostrel::UI {

std::map<std::type_index, UIControllerRegistry::Entry>& UIControllerRegistry::Table() {
    // Built on first use, so static registrations in other source files can run in any
    // initialisation order.
    static std::map<std::type_index, Entry> table;
    return table;
}

const Utility::ClassId& UIControllerRegistry::Register(Utility::ClassId id, Maker make,
                                                       std::function<void(engine::Scene&)> registerView) {
    auto& t = Table();
    auto it = t.find(id.type);
    if (it == t.end()) {
        std::type_index key = id.type;
        it = t.emplace(key, Entry{std::move(id), std::move(make), std::move(registerView)}).first;
    } else {
        // A repeated registration replaces the maker but keeps the stored id, and an empty
        // registerView leaves the earlier one in place.
        it->second.make = std::move(make);
        if (registerView) it->second.registerView = std::move(registerView);
    }
    return it->second.id;
}

const UIControllerRegistry::Entry* UIControllerRegistry::Find(std::type_index type) {
    auto& t = Table();
    auto it = t.find(type);
    return it == t.end() ? nullptr : &it->second;
}

const UIControllerRegistry::Entry* UIControllerRegistry::FindByName(const std::string& shortName) {
    for (auto& [k, e] : Table())
        if (e.id.shortName == shortName) return &e;
    return nullptr;
}

void UIControllerRegistry::RegisterViewTypes(engine::Scene& scene) {
    for (auto& [k, e] : Table())
        if (e.registerView) e.registerView(scene);
}

}  // namespace Ostrel::UI
