#pragma once
// An entry of the attack order (one battle): the row of its affix and skill marks and the blade
// marker, moved to a place of its own while the marks are laid out so that it ends up after them.
#include <memory>

#include "UI/Base/UIBaseView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_DuelPrepare_Battle_View : public Ostrel::UI::UIBaseView, public Ostrel::Utility::IPoolSceneObject {
public:
    engine::GameObject* 特效列表 = nullptr;
    engine::GameObject* 剑临时位置 = nullptr;
    engine::GameObject* 剑 = nullptr;

    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UI_DuelPrepare_Battle_View>();
    }
};

}  // namespace Marovane::Runtime
