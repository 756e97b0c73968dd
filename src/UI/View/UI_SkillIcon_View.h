#pragma once
// A pooled skill icon: border, icon, awakened mark and its button. The pages fill every widget
// after taking one from the pool, so the pool hooks leave it as it is.
#include "UI/Base/UIBaseView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_SkillIcon_View : public Ostrel::UI::UIBaseView, public Ostrel::Utility::IPoolSceneObject {
public:
    engine::UiImage* 边框图标 = nullptr;
    engine::UiImage* 技能图标 = nullptr;
    engine::UiImage* 觉醒 = nullptr;
    engine::Button* 技能按钮 = nullptr;

    void BindWidgets() override;
    // A fresh icon (its widgets are bound again when it wakes).
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UI_SkillIcon_View>();
    }
    // The icon and border sprites by address, the mark on or off, every listener of the button gone.
    void Show(const std::string& icon, const std::string& border, bool awakened);
};

}  // namespace Marovane::Runtime
