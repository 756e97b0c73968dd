#pragma once
// A skill mark inside an attack-order entry: border, icon and awakened mark.
#include <memory>

#include "UI/Base/UIBaseView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_DuelPrepare_RoleSkill_View : public Ostrel::UI::UIBaseView,
                                      public Ostrel::Utility::IPoolSceneObject {
public:
    engine::UiImage* 边框 = nullptr;
    engine::UiImage* 技能图标 = nullptr;
    engine::UiImage* 觉醒 = nullptr;

    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UI_DuelPrepare_RoleSkill_View>();
    }
};

}  // namespace Marovane::Runtime
