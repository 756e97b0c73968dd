#pragma once
// The experience window's widgets, bound by name from its template, and its two sounds.
#include <string>

#include "UI/Window/UIWindowView.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Exp_View : public Ostrel::UI::UIWindowView {
public:
    engine::UiImage* 头像 = nullptr;
    engine::Text* 名称 = nullptr;
    engine::Text* 等级 = nullptr;
    engine::Text* 原经验值 = nullptr;
    engine::Text* 变动值 = nullptr;
    engine::Text* 变动后经验值 = nullptr;
    engine::Slider* 经验值滑动条 = nullptr;
    engine::Button* 关闭 = nullptr;
    engine::GameObject* 等待点击 = nullptr;
    std::string soundExp;
    std::string soundClick;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

}  // namespace Marovane::Runtime
