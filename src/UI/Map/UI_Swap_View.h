#pragma once
// The swap page's widgets: the two sides (name, class, weapon aptitudes, portrait, the package list
// and the selected item's detail), the shared inactive parent and entry template, close and the
// sounds; and the swap entry, an item entry without a count.
#include <string>
#include <vector>

#include "UI/Panel/UIPanelView.h"
#include "UI/View/UI_RoleStatus_Item_View.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Swap_Item_View : public UI_RoleStatus_Item_View {
public:
    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override;
};

// One side, bound below the side's object.
struct UI_Swap_View_Data {
    engine::GameObject* itemList = nullptr;
    engine::Text* 角色名称 = nullptr;
    engine::Text* 角色职业 = nullptr;
    std::vector<engine::UiImage*> 角色武器适应性;
    engine::UiImage* 角色立绘 = nullptr;
    engine::UiImage* 物品图标 = nullptr;
    engine::Text* 物品名称 = nullptr;
    engine::Text* 物品攻击力 = nullptr;
    engine::Text* 物品行动点 = nullptr;
    engine::Text* 物品耐久值 = nullptr;
    engine::Text* 物品使用条件 = nullptr;
    engine::Text* 物品价格 = nullptr;
};

class UI_Swap_View : public Ostrel::UI::UIPanelView {
public:
    static constexpr int kAptitudeSlots = 4;

    engine::Button* 关闭 = nullptr;
    engine::GameObject* itemPool = nullptr;
    engine::GameObject* 物品预制体 = nullptr;
    UI_Swap_View_Data leftView, rightView;
    std::string soundClick, soundClose, soundSwap;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;

private:
    void BindSide(UI_Swap_View_Data& data, const std::string& side);
};

}  // namespace Marovane::Runtime
