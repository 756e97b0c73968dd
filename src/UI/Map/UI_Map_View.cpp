/*
 * Connects the fields of the two view classes to template objects by name and reads the sound keys
 * from JSON. The names in the Bind calls have to match the template, while the controllers use
 * only the fields.
 */
#include "UI/Map/UI_Map_View.h"

#include <nlohmann/json.hpp>

#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_TerrainTileInfo_View::BindWidgets() {
    Bind(地形名称, "地形名称");
    Bind(生命恢复, "生命恢复");
    Bind(行动点, "行动点");
    Bind(命中率, "命中率");
    Bind(回避率, "回避率");
    Bind(攻击力, "攻击力");
    Bind(防御力, "防御力");
}

// A missing key becomes an empty string, but a key that holds something other than a string makes
// the JSON library throw.
void UI_Map_View::Deserialize(const nlohmann::json& j) {
    soundMapMenu = j.value("soundMapMenu", std::string());
    soundSwitch = j.value("soundSwitch", std::string());
    soundSubMenu = j.value("soundSubMenu", std::string());
    soundCancel = j.value("soundCancel", std::string());
    soundAction = j.value("soundAction", std::string());
}

// Binds the panel with its two anchors as one unit, since the controller re-parents the first
// under one of the other two.
void UI_Map_View::BindPosSet(PosSet& set, const char* panel, const char* left, const char* right) {
    Bind(set.ui, panel);
    Bind(set.left, left);
    Bind(set.right, right);
}

void UI_Map_View::BindWidgets() {
    BindPosSet(快速操作面板, "快速操作面板", "快速操作面板左", "快速操作面板右");
    BindPosSet(地形属性面板, "地形属性面板", "地形属性面板左", "地形属性面板右");
    BindPosSet(角色简易信息面板, "角色简易信息面板", "角色简易信息面板左", "角色简易信息面板右");
    Bind(头像, "头像");
    Bind(机器人逻辑类型图标, "机器人逻辑类型图标");
    // Uses the same object name as the line above on purpose: the icon's object supplies both the
    // image and the button that opens the type tip.
    Bind(机器人逻辑类型按钮, "机器人逻辑类型图标");
    Bind(角色名称, "角色名称");
    Bind(等级, "等级");
    Bind(经验值, "经验值");
    Bind(当前生命值, "当前生命值");
    Bind(最大生命值, "最大生命值");
    Bind(地形, "地形");
    Bind(状态, "状态");
    Bind(行动, "行动");
    Bind(上一个角色, "上一个角色");
    Bind(下一个角色, "下一个角色");
    Bind(Button_1, "Button_1");
    Bind(Button_2, "Button_2");
    Bind(Button_2_Name, "Button_2_Name");
    // These four are bound as whole objects because they are switched on and off with all they
    // contain; 状态按钮 and 行动按钮 are separate from the Button fields 状态 and 行动.
    BindObject(角色信息, "角色信息");
    BindObject(状态按钮, "状态按钮");
    BindObject(行动按钮, "行动按钮");
    BindObject(行动菜单, "行动菜单");
    Bind(觉醒, "觉醒");
    Bind(攻击, "攻击");
    Bind(治疗, "治疗");
    Bind(交换, "交换");
    Bind(道具, "道具");
    Bind(待机, "待机");
    Bind(取消, "取消");
    Bind(觉醒提示, "觉醒提示");
    Bind(攻击提示, "攻击提示");
    Bind(治疗提示, "治疗提示");
    Bind(交换提示, "交换提示");
    Bind(地图菜单, "地图菜单");
}

}  // namespace Marovane::Runtime
