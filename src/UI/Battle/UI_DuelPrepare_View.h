#pragma once
// The duel preparation page's widgets, bound by their object names from "Panel_UI_DuelPrepare": the
// left unit's current weapon, the buttons, the current weapon's affix slots, the item and skill
// detail panels (the shared "Details_UI" piece, placed under "物品详细信息页面位置" when the template
// does not hold it), one header per side, the lists, the templates and the four sounds.
#include <string>
#include <vector>

#include "UI/Panel/UIPanelView.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Details_Item_View;
class UI_Details_Skill_View;

class UI_DuelPrepare_View : public Ostrel::UI::UIPanelView {
public:
    // One side's header.
    struct RoleData {
        engine::UiImage* 人物头像 = nullptr;
        engine::Text* 人物名称 = nullptr;
        engine::Text* 人物等级 = nullptr;
        engine::Text* 人物行动点 = nullptr;
        engine::Text* 人物生命值 = nullptr;
        engine::Text* 人物攻击 = nullptr;
        engine::Text* 人物防御 = nullptr;
        engine::Text* 人物命中 = nullptr;
        engine::Text* 人物必杀 = nullptr;
        engine::UiImage* 人物当前武器信息图标 = nullptr;
        engine::Button* 人物当前武器信息图标按钮 = nullptr;
        engine::Text* 人物当前武器信息名称 = nullptr;
        engine::GameObject* 技能列表 = nullptr;
    };

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
    // Places the shared detail panels when the template has none; called once by the page.
    void BindDetails();

    engine::UiImage* 当前武器信息图标 = nullptr;
    engine::Text* 当前武器信息名称 = nullptr;
    engine::Text* 当前武器行动点消耗 = nullptr;
    engine::Text* 当前武器基础命中率 = nullptr;
    engine::Text* 当前武器剩余耐久 = nullptr;
    engine::Text* 当前武器基础攻击力 = nullptr;
    engine::Text* 当前武器基础必杀率 = nullptr;
    engine::Text* 当前武器重量 = nullptr;
    engine::Text* 攻击按钮文本 = nullptr;
    engine::Button* 攻击按钮 = nullptr;
    engine::Button* 取消按钮 = nullptr;
    engine::Button* 上一把武器 = nullptr;
    engine::Button* 下一把武器 = nullptr;
    std::vector<engine::UiImage*> 当前武器特效列表;
    std::vector<engine::Button*> 当前武器特效列表按钮;
    engine::RectTransform* 物品详细信息页面位置 = nullptr;
    UI_Details_Item_View* 物品详细信息页面 = nullptr;
    UI_Details_Skill_View* 技能详细信息页面 = nullptr;
    RoleData 左侧方信息, 右侧方信息;
    engine::GameObject* 对象池 = nullptr;
    engine::GameObject* 武器列表 = nullptr;
    engine::GameObject* 攻击顺序列表 = nullptr;
    engine::GameObject* 攻击标识预制体 = nullptr;
    engine::GameObject* 被攻击标识预制体 = nullptr;
    engine::GameObject* 攻击时物品特效预制体 = nullptr;
    engine::GameObject* 攻击时人物技能预制体 = nullptr;
    engine::GameObject* 可用武器图标预制体 = nullptr;
    engine::GameObject* 可用技能图标预制体 = nullptr;
    std::string soundClick, soundCancel, soundBattle, soundPage;

private:
    void BindSide(RoleData& side, const std::string& root);
};

}  // namespace Marovane::Runtime
