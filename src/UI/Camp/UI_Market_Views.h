#pragma once
// The market's pooled entries: an item of the shop, the warehouse or a package (icon, name, the
// select button with its two skins and the use, repair, sell and store buttons), and a unit of the
// unit column (selection mark, icon, job picture, four weapon kinds, select, seed-reset and
// quick-repair buttons).
#include <array>
#include <memory>
#include <string>

#include "UI/Panel/UIPanelView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Market_Item_View : public Ostrel::UI::UIPanelView, public Ostrel::Utility::IPoolSceneObject {
public:
    std::string 高亮, 默认;  // sprite addresses of the select button, selected and not
    engine::UiImage* 物品按钮图标 = nullptr;
    int itemIndex = 0;
    engine::UiImage* 物品图标 = nullptr;
    engine::Text* 物品名称 = nullptr;
    engine::Button* 物品按钮 = nullptr;
    engine::Button* 使用道具按钮 = nullptr;
    engine::Button* 修理武器按钮 = nullptr;
    engine::Button* 售卖武器按钮 = nullptr;
    engine::Button* 存到仓库按钮 = nullptr;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override;

    void SetButtonHighLight(bool isHighLight);
    // The button's object switched on or off (a template without the button has nothing to switch).
    static void Show(engine::Button* button, bool shown);
    void OnGetFromPool() override;
};

class UI_Market_Role_View : public Ostrel::UI::UIPanelView, public Ostrel::Utility::IPoolSceneObject {
public:
    int roleID = 0;
    int roleIndex = 0;
    engine::GameObject* 选中标识 = nullptr;
    engine::UiImage* 头像 = nullptr;
    engine::UiImage* 职业图 = nullptr;
    std::array<engine::UiImage*, 4> 武器适应性{};
    engine::Button* 角色选中按钮 = nullptr;
    engine::Button* 洗点按钮 = nullptr;
    engine::Button* 修理按钮 = nullptr;

    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnGetFromPool() override;
};

}  // namespace Marovane::Runtime
