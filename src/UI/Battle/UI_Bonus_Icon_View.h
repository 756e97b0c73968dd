#pragma once
// A bonus icon of a duel side panel: icon, border, awakened mark, stack count and the button that
// opens the bonus's tip.
#include <memory>

#include "UI/Base/UIBaseView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Bonus_Icon_View : public Ostrel::UI::UIBaseView, public Ostrel::Utility::IPoolSceneObject {
public:
    engine::UiImage* bonusIcon = nullptr;
    engine::UiImage* bonusBorder = nullptr;
    engine::UiImage* bonusAwaken = nullptr;
    engine::Button* button = nullptr;
    engine::Text* bonusNumber = nullptr;

    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UI_Bonus_Icon_View>();
    }
};

}  // namespace Marovane::Runtime
