/*
 * Reads the two sound names and binds the widgets, walking the ten rows by name so that rows[i]
 * always belongs to kRows[i].
 */
#include "UI/Window/UI_LevelUp_View.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

void UI_LevelUp_View::Deserialize(const nlohmann::json& j) {
    soundLevelUp = j.value("soundLevelUp", std::string());
    soundClick = j.value("soundClick", std::string());
}

void UI_LevelUp_View::BindWidgets() {
    Bind(关闭, "关闭");
    BindObject(等待点击, "等待点击");
    for (size_t i = 0; i < kRows.size(); ++i) {
        engine::GameObject* row = nullptr;
        // A missing row leaves both its texts null, and the remaining rows are still bound.
        if (!BindObject(row, kRows[i])) continue;
        for (auto [field, name] : {std::pair{&rows[i].current, "current"}, std::pair{&rows[i].tip, "tip"}}) {
            // Searched inside the row, because all ten rows use the same two child names.
            engine::GameObject* g = row->Find(name);
            *field = g ? g->GetComponent<engine::Text>() : nullptr;
            if (!*field) BindObject(g, std::string(kRows[i]) + "/" + name);  // reports the missing widget
        }
    }
}

}  // namespace Marovane::Runtime
