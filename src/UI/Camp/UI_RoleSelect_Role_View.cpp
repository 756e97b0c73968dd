/*
 * Fills and clears one unit entry of a list. A page takes the entry from a pool, sets owner, then
 * calls ShowRole and ShowState. The widgets hold copies of the unit's values as text, so a later
 * change to the unit shows only after another call.
 */
#include "UI/Camp/UI_RoleSelect_Role_View.h"

#include <nlohmann/json.hpp>

#include "Data/Role/Role.h"
#include "UI/UIExtender.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_RoleSelect_Role_View::Deserialize(const nlohmann::json& j) {
    强制出击时图片 = j.value("强制出击时图片", std::string());
    离开时图片 = j.value("离开时图片", std::string());
    出击时图片 = j.value("出击时图片", std::string());
    待机时图片 = j.value("待机时图片", std::string());
}

// Only the sprite addresses are copied. The widget pointers stay null until BindWidgets runs on
// the copy, since the original's pointers would lead to the original's widgets.
std::shared_ptr<engine::Component> UI_RoleSelect_Role_View::Clone() const {
    auto copy = std::make_shared<UI_RoleSelect_Role_View>();
    copy->强制出击时图片 = 强制出击时图片;
    copy->离开时图片 = 离开时图片;
    copy->出击时图片 = 出击时图片;
    copy->待机时图片 = 待机时图片;
    return copy;
}

void UI_RoleSelect_Role_View::BindWidgets() {
    Bind(头像, "头像");
    Bind(名称, "名称");
    Bind(等级, "等级");
    Bind(生命值, "生命值");
    // The picture and the button below are two components bound under the same name.
    Bind(出击按钮图片, "出击按钮");
    Bind(出击按钮文本, "出击按钮文本");
    Bind(出击按钮, "出击按钮");
    Bind(状态按钮, "状态按钮");
}

void UI_RoleSelect_Role_View::ShowRole(const std::shared_ptr<Role>& role) {
    UIExtender::SetSprite(头像, role->Icon);
    if (名称) 名称->setText(role->Name);
    if (等级) 等级->setText(std::to_string(role->Level) + " | " + std::to_string(role->Exp));
    if (生命值) 生命值->setText(std::to_string(role->Hp));
}

void UI_RoleSelect_Role_View::ShowState(const std::string& sprite, const std::string& text) {
    UIExtender::SetSprite(出击按钮图片, sprite);
    if (出击按钮文本) 出击按钮文本->setText(text);
}

void UI_RoleSelect_Role_View::OnGetFromPool() {
    gameObject()->SetActive(true);
}

void UI_RoleSelect_Role_View::OnBackToPool() {
    // Dropping the reference keeps a pooled entry from holding its unit alive.
    owner.reset();
    IsUsed = false;
    gameObject()->SetActive(false);
}

void UI_RoleSelect_Role_View::OnRelease() {
    OnBackToPool();
}

}  // namespace Marovane::Runtime
