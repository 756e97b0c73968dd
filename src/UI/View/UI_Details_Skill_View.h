#pragma once
// The skill detail panel that pages place in their templates: big icon, awakened mark, name and
// description. Bound by object name below the component's object.
#include <string>

#include "UI/Base/UIBaseView.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Details_Skill_View : public Ostrel::UI::UIBaseView {
public:
    engine::UiImage* 人物技能图标 = nullptr;
    engine::UiImage* 觉醒 = nullptr;
    engine::Text* 人物技能名称 = nullptr;
    engine::Text* 人物技能效果 = nullptr;
    engine::GameObject* 人物技能信息 = nullptr;
    engine::Button* 人物技能关闭 = nullptr;
    std::string soundClick;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override;
};

}  // namespace Marovane::Runtime
