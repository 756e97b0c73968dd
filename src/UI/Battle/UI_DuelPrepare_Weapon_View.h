#pragma once
// A weapon entry of the duel preparation page: the weapon's icon, its button and the selection mark.
// The pool's three hooks clear it: no icon, the mark hidden, every click listener gone.
#include <memory>

#include "UI/Base/UIBaseView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class UI_DuelPrepare_Weapon_View : public Ostrel::UI::UIBaseView, public Ostrel::Utility::IPoolSceneObject {
public:
    engine::UiImage* 武器图标 = nullptr;
    engine::Button* 武器按钮 = nullptr;
    engine::GameObject* 选中标志 = nullptr;

    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UI_DuelPrepare_Weapon_View>();
    }
    void OnGetFromPool() override { Clear(); }
    void OnBackToPool() override { Clear(); }
    void OnRelease() override { Clear(); }
    void Clear();
};

}  // namespace Marovane::Runtime
