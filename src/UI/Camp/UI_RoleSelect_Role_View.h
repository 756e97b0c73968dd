#pragma once
// One unit of the unit selection page and of the temple: icon, name, level and experience, HP, the
// sortie button (its picture and text show the unit's state) and the status button. Pooled: taken
// from its pool it is shown; given back it forgets its unit and is hidden.
#include <memory>
#include <string>

#include "UI/Panel/UIPanelView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class Role;

class UI_RoleSelect_Role_View : public Ostrel::UI::UIPanelView, public Ostrel::Utility::IPoolSceneObject {
public:
    std::shared_ptr<Role> owner;
    // Sprite addresses of the sortie button in the forced, absent, sortie and standby states.
    std::string 强制出击时图片, 离开时图片, 出击时图片, 待机时图片;
    engine::UiImage* 头像 = nullptr;
    engine::Text* 名称 = nullptr;
    engine::Text* 等级 = nullptr;
    engine::Text* 生命值 = nullptr;
    engine::UiImage* 出击按钮图片 = nullptr;
    engine::Text* 出击按钮文本 = nullptr;
    engine::Button* 出击按钮 = nullptr;
    engine::Button* 状态按钮 = nullptr;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override;

    // The unit's icon, name, "{Level} | {Exp}" and HP.
    void ShowRole(const std::shared_ptr<Role>& role);
    // The sortie button's picture and text.
    void ShowState(const std::string& sprite, const std::string& text);

    void OnGetFromPool() override;
    void OnBackToPool() override;
    void OnRelease() override;
};

}  // namespace Marovane::Runtime
