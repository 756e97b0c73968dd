#pragma once
// The reward window's widgets, bound by name from its template, and its two sounds.
#include <string>

#include "UI/Window/UIWindowView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Reward_View : public Ostrel::UI::UIWindowView {
public:
    engine::GameObject* 对象池 = nullptr;
    engine::GameObject* 物品列表 = nullptr;
    engine::Button* closeButtonInBox = nullptr;
    engine::Button* closeButtonOutBox = nullptr;
    engine::GameObject* 等待点击 = nullptr;
    engine::GameObject* 物品预制体 = nullptr;
    std::string soundItemTake;
    std::string soundClick;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

}  // namespace Marovane::Runtime
