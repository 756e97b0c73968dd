#pragma once
// The dialogue window's widgets: the three portrait places, the two speech boxes with their names,
// the line's typewriter, the marker and the close button; and the close sound.
#include <string>

#include "UI/Window/UIWindowView.h"

namespace engine {
class Button;
class GameObject;
class Text;
class TextTypewriter;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Dialog_View : public Ostrel::UI::UIWindowView {
public:
    engine::UiImage* 左侧人物 = nullptr;
    engine::UiImage* 中间人物 = nullptr;
    engine::UiImage* 右侧人物 = nullptr;
    engine::GameObject* 左对话框 = nullptr;
    engine::Text* 左对话框人物名称 = nullptr;
    engine::GameObject* 右对话框 = nullptr;
    engine::Text* 右对话框人物名称 = nullptr;
    engine::TextTypewriter* 对话文本动画播放器 = nullptr;
    engine::GameObject* 等待点击 = nullptr;
    engine::Button* 关闭 = nullptr;
    std::string soundClick;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

}  // namespace Marovane::Runtime
