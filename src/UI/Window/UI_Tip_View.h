#pragma once
// The tip window's widgets, bound by name from its template, and its close sound.
#include <string>

#include "UI/Window/UIWindowView.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

class UI_SkillIcon_View;

class UI_Tip_View : public Ostrel::UI::UIWindowView {
public:
    engine::Button* 关闭 = nullptr;
    engine::GameObject* 等待点击 = nullptr;
    UI_SkillIcon_View* 图标 = nullptr;
    engine::Text* 消息文本 = nullptr;
    engine::Text* 描述文本 = nullptr;
    engine::Animator* 职业动画 = nullptr;
    engine::SpriteRenderer* 职业图 = nullptr;
    std::string soundClick;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;

    // The four looks: which of the text, description, icon and job picture are on.
    void SwitchTextMode() { Switch(true, false, false, false); }
    void SwitchJobMode() { Switch(false, true, false, true); }
    void SwitchSkillMode() { Switch(false, true, true, false); }
    void SwitchBonusMode() { Switch(false, true, true, false); }

private:
    void Switch(bool message, bool description, bool icon, bool job);
};

}  // namespace Marovane::Runtime
