#pragma once
// The confirmation window's widgets, bound by name from its template, and its two sounds.
#include <string>

#include "UI/Window/UIWindowView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Message_View : public Ostrel::UI::UIWindowView {
public:
    engine::Text* 弹窗文本 = nullptr;
    engine::Button* 确定 = nullptr;
    engine::Button* 取消 = nullptr;
    std::string soundOk;
    std::string soundCancel;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

}  // namespace Marovane::Runtime
