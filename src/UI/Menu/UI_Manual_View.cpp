/*
 * Loads the manual page's tabs in two steps: Deserialize stores their kinds and object names in
 * tabs_, then BindWidgets looks the objects up and fills manualDataList. The order matters, as
 * binding with an empty tabs_ gives a page without tabs.
 */
#include "UI/Menu/UI_Manual_View.h"

#include <nlohmann/json.hpp>

#include "UI/View/UI_RoleStatus_Item_View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_Manual_Skill_View::BindWidgets() {
    Bind(skillIcon, "skillIcon");
    Bind(skillBorder, "skillBorder");
    Bind(skillName, "skillName");
    Bind(skillNormalDescription, "skillNormalDescription");
    Bind(skillAwakenDescription, "skillAwakenDescription");
    Bind(skillSpecial, "skillSpecial");
}

void UI_Manual_Affix_View::BindWidgets() {
    Bind(affixIcon, "affixIcon");
    Bind(affixName, "affixName");
    Bind(affixEffectDescription, "affixEffectDescription");
    Bind(affixSpecialDescription, "affixSpecialDescription");
}

void UI_Manual_View::Deserialize(const nlohmann::json& j) {
    // Cleared first so that a second read does not double the tabs.
    tabs_.clear();
    for (const auto& t : j.value("manualDataList", nlohmann::json::array()))
        tabs_.push_back(
            {t.value("type", 0), t.value("root", std::string()), t.value("button", std::string())});
    soundClick = j.value("soundClick", std::string());
    soundClose = j.value("soundClose", std::string());
}

void UI_Manual_View::BindWidgets() {
    BindObject(skillManualTemplate, "skillManualTemplate");
    BindObject(skillManualParent, "skillManualParent");
    BindObject(affixManualTemplate, "affixManualTemplate");
    BindObject(affixManualParent, "affixManualParent");
    Bind(关闭, "关闭");
    BindObject(对象池, "对象池");
    // Rebuilt from nothing at each binding, in the order of tabs_, so index i means the same tab
    // in both lists.
    manualDataList.clear();
    for (const auto& t : tabs_) {
        ManualData data;
        data.type = t.type;
        BindObject(data.root, t.root);
        Bind(data.button, t.button);
        // The skin view sits on the button's own object, so a tab without a button has none and
        // its pointer stays null, which Highlight allows for.
        if (data.button) data.buttonView = data.button->gameObject()->GetComponent<UI_RoleStatus_Item_View>();
        manualDataList.push_back(data);
    }
}

}  // namespace Marovane::Runtime
