/*
 * Fills the status page's and its skill entry's widget pointers by looking up objects under fixed
 * paths in the layout, and reads the page's four sound keys from JSON, each empty when its key is
 * absent. Skill entries are pooled: Clone makes a blank one, and Clear resets it whenever it is
 * taken, handed back or released.
 */
#include "UI/Map/UI_RoleStatus_View.h"

#include <nlohmann/json.hpp>

#include "UI/UIExtender.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_Details_Skill_View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_RoleStatus_Skill_View::BindWidgets() {
    Bind(技能图标, "技能图标");
    Bind(技能图标边框, "技能图标边框");
    Bind(技能名称, "技能名称");
    Bind(技能按钮, "技能按钮");
    Bind(觉醒, "觉醒");
}

// The copy starts with null widget pointers and needs its own BindWidgets, so it never points at
// the template's objects.
std::shared_ptr<engine::Component> UI_RoleStatus_Skill_View::Clone() const {
    return std::make_shared<UI_RoleStatus_Skill_View>();
}

void UI_RoleStatus_Skill_View::Clear() {
    UIExtender::SetSprite(技能图标, std::string());
    UIExtender::SetSprite(技能图标边框, std::string());
    if (技能名称) 技能名称->setText("");
    // Without this, a reused entry would still run the handler of the skill it showed before.
    if (技能按钮) 技能按钮->onClick.RemoveAllListeners();
    if (觉醒) 觉醒->setEnabled(false);
}

// These names double as path segments in BindWidgets, so their order decides which object lands in
// which row; the 血量() accessor relies on 血量 staying at index 0.
const std::array<const char*, 9>& UI_RoleStatus_View::RowNames() {
    static const std::array<const char*, 9> names{"血量", "行动点",   "力量",     "魔力", "技巧",
                                                  "敏捷", "物理防御", "魔法防御", "幸运"};
    return names;
}

void UI_RoleStatus_View::Deserialize(const nlohmann::json& j) {
    soundClick = j.value("soundClick", std::string());
    soundSwitch = j.value("soundSwitch", std::string());
    soundClose = j.value("soundClose", std::string());
    soundCloseDetail = j.value("soundCloseDetail", std::string());
}

void UI_RoleStatus_View::BindWidgets() {
    Bind(itemDetails, "itemDetails");
    Bind(skillDetails, "技能详情");
    Bind(头像, "头像");
    Bind(名字, "名字");
    Bind(职业, "职业");
    Bind(经验值, "经验值");
    Bind(等级, "等级");
    Bind(移动, "移动");
    // All four slots must exist before the loop binds into them by index; slot 0 takes 适应性1.
    武器适应性.assign(kAptitudeSlots, nullptr);
    for (int i = 0; i < kAptitudeSlots; ++i)
        Bind(武器适应性[i], "基本信息/武器适应性/适应性" + std::to_string(i + 1));
    for (size_t i = 0; i < rows.size(); ++i) {
        // For i = 2 this is "属性面板/力量/", so the value text is found at "属性面板/力量/属性/数值".
        const std::string at = std::string("属性面板/") + RowNames()[i] + "/";
        AttributeGrowData& row = rows[i];
        BindObject(row.attributeObject, at + "属性");
        Bind(row.attributeText, at + "属性/数值");
        if (i == 0) Bind(row.maxAttributeText, at + "属性/上限");
        BindObject(row.growObject, at + "成长");
        Bind(row.growText, at + "成长/成长率");
    }
    BindObject(对象池, "对象池");
    BindObject(物品列表, "物品列表");
    BindObject(技能列表, "技能列表");
    Bind(关闭, "关闭");
    Bind(上一个角色, "上一个角色");
    Bind(下一个角色, "下一个角色");
    Bind(切换属性和成长, "切换属性和成长");
    BindObject(物品预制体, "物品预制体");
    BindObject(技能预制体, "技能预制体");
}

}  // namespace Marovane::Runtime
