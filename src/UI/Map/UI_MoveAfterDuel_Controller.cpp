/*
 * Shows the unit held by Skill_一击脱离 and answers it through two static flags. Data is taken once in
 * OnOpen, while the menu's side is checked on every update. The clicks only raise a flag, so the
 * skill's own code has to pick it up.
 */
#include "UI/Map/UI_MoveAfterDuel_Controller.h"

#include <nlohmann/json.hpp>

#include "Data/Role/Role.h"
#include "Logic/Skills/Skill_一击脱离.h"
#include "UI/Map/MapLooks.h"
#include "UI/UIExtender.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_MoveAfterDuel_Controller);

using namespace MapLooks;

void UI_MoveAfterDuel_View::Deserialize(const nlohmann::json& j) {
    soundConfirm = j.value("soundConfirm", std::string());
    soundCancel = j.value("soundCancel", std::string());
}

void UI_MoveAfterDuel_View::BindWidgets() {
    Bind(头像, "头像");
    Bind(角色名称, "角色名称");
    Bind(等级, "等级");
    Bind(经验值, "经验值");
    Bind(当前生命值, "当前生命值");
    Bind(最大生命值, "最大生命值");
    Bind(menu, "menu");
    Bind(left, "left");
    Bind(right, "right");
    Bind(待机, "待机");
    Bind(取消, "取消");
}

UI_MoveAfterDuel_Controller::UI_MoveAfterDuel_Controller(Ostrel::UI::UIBaseManager* m,
                                                         Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), moveView(dynamic_cast<UI_MoveAfterDuel_View*>(v)) {}

void UI_MoveAfterDuel_Controller::OnOpen(const std::any&) {
    // The window takes its own share of the unit, so the pointer stays valid even if the skill
    // drops self. With no unit the widgets keep their old contents, but both buttons are still
    // bound and the window can be answered.
    shownRole = Logic::Skill_一击脱离::self;
    UI_MoveAfterDuel_View* v = moveView;
    if (!v) return;
    if (const Role* u = shownRole.get()) {
        UIExtender::SetSprite(v->头像, u->Icon);
        SetText(v->角色名称, u->Name);
        SetNumber(v->等级, u->Level);
        SetNumber(v->经验值, u->Exp);
        SetNumber(v->当前生命值, u->Hp);
        SetNumber(v->最大生命值, u->九维生命值上限);
    }
    BindButton(v->待机, [this] { OnClickConfirm(); });
    BindButton(v->取消, [this] { OnClickCancel(); });
}

void UI_MoveAfterDuel_Controller::OnUpdate() {
    UpdateMenuPosition();
}

// An empty result means no change of side. The flag is stored only when there is a view to move,
// so it keeps matching the menu's real place.
void UI_MoveAfterDuel_Controller::UpdateMenuPosition() {
    const std::optional<bool> side = SideSwitch(menuIsLeft, CursorViewportX(), 0.4f);
    if (!side || !moveView) return;
    menuIsLeft = *side;
    PlaceUnder(moveView->menu, menuIsLeft ? moveView->left : moveView->right);
}

// The sound is optional, the flag is not: it is raised even without a view, so the skill is not
// left waiting.
void UI_MoveAfterDuel_Controller::OnClickConfirm() {
    if (moveView) UIExtender::PlaySound(moveView->soundConfirm);
    Logic::Skill_一击脱离::confirmFlag = true;
}

void UI_MoveAfterDuel_Controller::OnClickCancel() {
    if (moveView) UIExtender::PlaySound(moveView->soundCancel);
    Logic::Skill_一击脱离::cancelFlag = true;
}

}  // namespace Marovane::Runtime
