/*
 * Connects the page's pointers to the objects of its template by name and reads the sound names
 * from its data. BindWidgets covers what the template itself holds, with BindSide doing the same
 * work for either header. BindDetails comes after it, since it may need the bound 物品详细信息页面位置 as
 * the parent for a new detail panel.
 */
#include "UI/Battle/UI_DuelPrepare_View.h"

#include <nlohmann/json.hpp>

#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_Details_Skill_View.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

// A missing key leaves an empty sound name; a value that is not a string throws.
void UI_DuelPrepare_View::Deserialize(const nlohmann::json& j) {
    soundClick = j.value("soundClick", std::string());
    soundCancel = j.value("soundCancel", std::string());
    soundBattle = j.value("soundBattle", std::string());
    soundPage = j.value("soundPage", std::string());
}

void UI_DuelPrepare_View::BindSide(RoleData& s, const std::string& root) {
    // Both headers use the same child names, so the root tells them apart, as in "左侧方信息/人物头像".
    const std::string p = root + "/";
    Bind(s.人物头像, p + "人物头像");
    Bind(s.人物名称, p + "人物名称");
    Bind(s.人物等级, p + "人物等级");
    Bind(s.人物行动点, p + "人物行动点");
    Bind(s.人物生命值, p + "人物生命值");
    Bind(s.人物攻击, p + "人物攻击");
    Bind(s.人物防御, p + "人物防御");
    Bind(s.人物命中, p + "人物命中");
    Bind(s.人物必杀, p + "人物必杀");
    Bind(s.人物当前武器信息图标, p + "人物当前武器信息图标");
    // The same object as the line above: its image and its button are bound separately.
    Bind(s.人物当前武器信息图标按钮, p + "人物当前武器信息图标");
    Bind(s.人物当前武器信息名称, p + "人物当前武器信息名称");
    BindObject(s.技能列表, p + "技能列表");
}

void UI_DuelPrepare_View::BindWidgets() {
    Bind(当前武器信息图标, "当前武器信息图标");
    Bind(当前武器信息名称, "当前武器信息名称");
    Bind(当前武器行动点消耗, "当前武器行动点消耗");
    Bind(当前武器基础命中率, "当前武器基础命中率");
    Bind(当前武器剩余耐久, "当前武器剩余耐久");
    Bind(当前武器基础攻击力, "当前武器基础攻击力");
    Bind(当前武器基础必杀率, "当前武器基础必杀率");
    Bind(当前武器重量, "当前武器重量");
    Bind(攻击按钮文本, "攻击按钮文本");
    Bind(攻击按钮, "攻击按钮");
    Bind(取消按钮, "取消按钮");
    Bind(上一把武器, "上一把武器");
    Bind(下一把武器, "下一把武器");
    // Emptied first, so binding again does not append the slots twice.
    当前武器特效列表.clear();
    当前武器特效列表按钮.clear();
    engine::GameObject* slots = nullptr;
    if (BindObject(slots, "当前武器特效列表")) {
        for (const auto& slot : slots->children()) {
            // Both lists grow by one per child, null included, so index i means the same slot in
            // each.
            当前武器特效列表.push_back(slot->GetComponent<engine::UiImage>());
            当前武器特效列表按钮.push_back(slot->GetComponent<engine::Button>());
        }
    }
    Bind(物品详细信息页面位置, "物品详细信息页面位置");
    BindSide(左侧方信息, "左侧方信息");
    BindSide(右侧方信息, "右侧方信息");
    BindObject(对象池, "对象池");
    BindObject(武器列表, "武器列表");
    BindObject(攻击顺序列表, "攻击顺序列表");
    BindObject(攻击标识预制体, "攻击标识预制体");
    BindObject(被攻击标识预制体, "被攻击标识预制体");
    BindObject(攻击时物品特效预制体, "攻击时物品特效预制体");
    BindObject(攻击时人物技能预制体, "攻击时人物技能预制体");
    BindObject(可用武器图标预制体, "可用武器图标预制体");
    BindObject(可用技能图标预制体, "可用技能图标预制体");
}

void UI_DuelPrepare_View::BindDetails() {
    engine::GameObject* self = gameObject();
    // Once the item panel is known, a further call changes nothing.
    if (!self || 物品详细信息页面) return;
    物品详细信息页面 = self->GetComponentInChildren<UI_Details_Item_View>(true);
    if (!物品详细信息页面 && 物品详细信息页面位置 && engine::Runtime::HasCurrent()) {
        engine::Runtime& rt = engine::Runtime::Current();
        if (rt.assets().Has("Details_UI"))
            if (auto tmpl = rt.assets().LoadJson("Details_UI"))
                if (engine::GameObject* g = rt.scene().Instantiate(*tmpl, 物品详细信息页面位置->gameObject()))
                    物品详细信息页面 = g->GetComponent<UI_Details_Item_View>();
    }
    // Searched last, so that a piece placed just above can supply the skill panel too.
    技能详细信息页面 = self->GetComponentInChildren<UI_Details_Skill_View>(true);
}

}  // namespace Marovane::Runtime
