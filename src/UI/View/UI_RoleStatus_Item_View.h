#pragma once
// A pooled item entry: icon, name, count and the button with its two skins. An entry is blank
// whenever it is taken from or given back to its pool.
#include <string>

#include "UI/Base/UIBaseView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_RoleStatus_Item_View : public Ostrel::UI::UIBaseView, public Ostrel::Utility::IPoolSceneObject {
public:
    int itemID = 0;
    engine::Button* 物品按钮 = nullptr;
    engine::UiImage* 物品图标 = nullptr;
    engine::Text* 物品名称 = nullptr;
    engine::Text* 物品数量 = nullptr;
    engine::UiImage* 物品按钮图标 = nullptr;
    std::string 高亮;  // sprite addresses of the button's skins
    std::string 默认;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
    // A fresh entry with the authored skins (its widgets are bound again when it wakes).
    std::shared_ptr<engine::Component> Clone() const override;

    void SetButtonSkin(bool isHighLight);
    // Default icon, no name, no count (its object off), no listeners, the normal skin.
    void Clear();
    void OnGetFromPool() override { Clear(); }
    void OnBackToPool() override { Clear(); }
    void OnRelease() override { Clear(); }
};

}  // namespace Marovane::Runtime
