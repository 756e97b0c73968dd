/*
 * Declares a poolable view with a single image, null until BindWidgets has run.
 */
#pragma once
// A weapon-affix mark inside an attack-order entry.
#include <memory>

#include "UI/Base/UIBaseView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_DuelPrepare_ItemAffix_View : public Ostrel::UI::UIBaseView,
                                      public Ostrel::Utility::IPoolSceneObject {
public:
    engine::UiImage* 特效图标 = nullptr;

    void BindWidgets() override;
    // The copy is a fresh view with a null image, so it needs a BindWidgets of its own.
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UI_DuelPrepare_ItemAffix_View>();
    }
};

}  // namespace Marovane::Runtime
