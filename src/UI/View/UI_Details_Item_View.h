#pragma once
// The item detail panel that pages place in their templates: a weapon section (numbers, range,
// requirement, up to six affix icons) and a section for other items, with one description bubble.
// Bound by object name below the component's object.
#include <array>
#include <string>

#include "UI/Base/UIBaseView.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Details_Item_View : public Ostrel::UI::UIBaseView {
public:
    static constexpr int kAffixSlots = 6;

    engine::RectTransform* 详细物品信息位置 = nullptr;
    engine::GameObject* 详细物品信息 = nullptr;
    engine::Button* 物品详细信息关闭 = nullptr;
    engine::UiImage* 物品详细信息关闭遮罩 = nullptr;
    engine::GameObject* 武器详细信息 = nullptr;
    engine::UiImage* 详细物品图标 = nullptr;
    engine::Text* 详细物品名称 = nullptr;
    engine::Text* 详细物品耐久值 = nullptr;
    engine::Text* 详细物品行动点 = nullptr;
    engine::Text* 详细物品攻击力 = nullptr;
    engine::Text* 详细物品命中率 = nullptr;
    engine::Text* 详细物品重量 = nullptr;
    engine::Text* 详细物品必杀率 = nullptr;
    engine::Text* 详细物品范围 = nullptr;
    engine::Text* 详细物品需求属性 = nullptr;
    engine::Text* 详细物品价格 = nullptr;
    engine::Text* 物品特殊效果描述 = nullptr;
    engine::Button* 物品描述按钮 = nullptr;
    engine::Button* 物品特殊效果关闭 = nullptr;
    engine::GameObject* 物品特殊效果信息 = nullptr;
    std::array<engine::UiImage*, kAffixSlots> 物品特殊效果图标{};
    std::array<engine::Button*, kAffixSlots> 物品特殊效果按钮{};
    engine::GameObject* 非武器详细信息 = nullptr;
    engine::UiImage* 非武器图标 = nullptr;
    engine::Text* 非武器名称 = nullptr;
    engine::Text* 非武器耐久值 = nullptr;
    engine::Text* 非武器效力 = nullptr;
    engine::Text* 非武器价格 = nullptr;
    engine::Text* 非武器使用要求 = nullptr;
    engine::Text* 非武器描述 = nullptr;
    engine::Button* 非武器描述按钮 = nullptr;
    std::string soundClick;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override;
};

}  // namespace Marovane::Runtime
