#pragma once
// The unit status page's widgets: the unit's icon, name, job, experience, level, move steps and
// weapon kinds, the nine attribute rows (value or growth rate), the item and skill lists with their
// pools, the item and skill detail panels, the paging, switch and close buttons and the sounds; and
// the pooled skill entry.
#include <array>
#include <string>
#include <vector>

#include "UI/Panel/UIPanelView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Details_Item_View;
class UI_Details_Skill_View;

class UI_RoleStatus_Skill_View : public Ostrel::UI::UIBaseView, public Ostrel::Utility::IPoolSceneObject {
public:
    engine::UiImage* 技能图标 = nullptr;
    engine::UiImage* 技能图标边框 = nullptr;
    engine::Text* 技能名称 = nullptr;
    engine::Button* 技能按钮 = nullptr;
    engine::UiImage* 觉醒 = nullptr;

    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override;
    // No sprites, no name, no listeners, the awakened mark off.
    void Clear();
    void OnGetFromPool() override { Clear(); }
    void OnBackToPool() override { Clear(); }
    void OnRelease() override { Clear(); }
};

class UI_RoleStatus_View : public Ostrel::UI::UIPanelView {
public:
    struct AttributeGrowData {
        engine::GameObject* attributeObject = nullptr;
        engine::Text* attributeText = nullptr;
        engine::Text* maxAttributeText = nullptr;  // the HP row only
        engine::GameObject* growObject = nullptr;
        engine::Text* growText = nullptr;
    };
    static constexpr int kAptitudeSlots = 4;
    // The rows in their order: 血量, 行动点, 力量, 魔力, 技巧, 敏捷, 物理防御, 魔法防御, 幸运.
    static const std::array<const char*, 9>& RowNames();

    UI_Details_Item_View* itemDetails = nullptr;
    UI_Details_Skill_View* skillDetails = nullptr;
    engine::UiImage* 头像 = nullptr;
    engine::Text *名字 = nullptr, *职业 = nullptr, *经验值 = nullptr, *等级 = nullptr, *移动 = nullptr;
    std::vector<engine::UiImage*> 武器适应性;
    std::array<AttributeGrowData, 9> rows;  // in RowNames order
    engine::GameObject* 对象池 = nullptr;
    engine::GameObject* 物品列表 = nullptr;
    engine::GameObject* 技能列表 = nullptr;
    engine::Button* 关闭 = nullptr;
    engine::Button* 上一个角色 = nullptr;
    engine::Button* 下一个角色 = nullptr;
    engine::Button* 切换属性和成长 = nullptr;
    engine::GameObject* 物品预制体 = nullptr;
    engine::GameObject* 技能预制体 = nullptr;
    std::string soundClick, soundSwitch, soundClose, soundCloseDetail;

    AttributeGrowData& 血量() { return rows[0]; }

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

}  // namespace Marovane::Runtime
