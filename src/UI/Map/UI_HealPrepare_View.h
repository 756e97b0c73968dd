#pragma once
// The widgets of the heal page, shared by the use-item page: the weapon or item list with its pool,
// the item detail panel, the portrait with its backdrop for the flash, OK and close, and the sounds.
#include <string>

#include "UI/Panel/UIPanelView.h"

namespace engine {
class Button;
class GameObject;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Details_Item_View;

class UI_HealPrepare_View : public Ostrel::UI::UIPanelView {
public:
    UI_Details_Item_View* itemDetails = nullptr;
    engine::GameObject* 对象池 = nullptr;
    engine::GameObject* 物品列表 = nullptr;
    engine::Button* 关闭 = nullptr;
    engine::Button* 确定 = nullptr;
    engine::UiImage* 立绘 = nullptr;
    engine::GameObject* 菜单 = nullptr;
    engine::GameObject* 详细信息 = nullptr;
    engine::GameObject* mask = nullptr;
    engine::GameObject* 物品预制体 = nullptr;
    std::string soundCancel, soundClick, soundDetailClose;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

}  // namespace Marovane::Runtime
