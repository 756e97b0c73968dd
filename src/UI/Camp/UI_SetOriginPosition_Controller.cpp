/*
 * Lets the player rearrange placed units before a level starts, then either starts the level or
 * takes the entry back. OnUpdate moves the panels and feeds clicks into a two-step selection:
 * isHadSwapLeft tells whether roleA is already chosen and the next click is the target. The party
 * recorded by RememberPartyBeforeEntry outlives the page object and is what cancelling compares
 * against, so it must be recorded before the entry creates units. Both exits clear it.
 */
#include "UI/Camp/UI_SetOriginPosition_Controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Data/Role/Player.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "UI/Camp/CampPages.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Panel/UIPanelManager.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_Role_View.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_SetOriginPosition_Controller);

void UI_SetOriginPosition_View::Deserialize(const nlohmann::json& j) {
    soundSwap = j.value("soundSwap", std::string());
    soundGo = j.value("soundGo", std::string());
    soundCancel = j.value("soundCancel", std::string());
}

void UI_SetOriginPosition_View::BindWidgets() {
    BindObject(info, "info");
    BindObject(posLeft, "posLeft");
    BindObject(posRight, "posRight");
    BindObject(tip, "tip");
    BindObject(posUp, "posUp");
    BindObject(posDown, "posDown");
    Bind(头像1, "头像1");
    Bind(头像2, "头像2");
    Bind(地形, "地形");
    Bind(出击, "出击");
    Bind(取消, "取消");
}

// The cast gives a null view when the given view is of another type; OnInit then binds no buttons.
UI_SetOriginPosition_Controller::UI_SetOriginPosition_Controller(Ostrel::UI::UIBaseManager* m,
                                                                 Ostrel::UI::UIBaseView* v,
                                                                 Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)), view(dynamic_cast<UI_SetOriginPosition_View*>(v)) {}

// One record shared by all instances of the page. No value means that nothing was recorded, and
// cancelling falls back to the level's own list; an empty list means a recorded party of nobody,
// so cancelling counts every player unit as created.
std::optional<std::vector<int>>& UI_SetOriginPosition_Controller::PartyBeforeEntry() {
    static std::optional<std::vector<int>> ids;
    return ids;
}

// Without Global::ROLE an empty party is recorded, not a missing one.
void UI_SetOriginPosition_Controller::RememberPartyBeforeEntry() {
    std::vector<int> ids;
    if (Global::ROLE)
        for (const auto& player : Global::ROLE->Players().Values()) ids.push_back(player->ID);
    PartyBeforeEntry() = std::move(ids);
}

void UI_SetOriginPosition_Controller::OnInit() {
    if (!view) return;
    CampPages::BindButton(view->出击, [this] { OnButtonClick_StartGame(); });
    CampPages::BindButton(view->取消, [this] { OnButtonClick_CancelGame(); });
}

// Each opening starts at the first selection step with both portraits hidden, so no unit chosen on
// an earlier visit can be swapped. The registration made here is paired with the one OnClose
// removes.
void UI_SetOriginPosition_Controller::OnOpen() {
    isHadSwapLeft = false;
    roleA.reset();
    roleB.reset();
    if (view) {
        if (view->头像1) view->头像1->setEnabled(false);
        if (view->头像2) view->头像2->setEnabled(false);
    }
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Register(EM_MessageID::UpdateTerrainInfo, this,
                                           &UI_SetOriginPosition_Controller::UpdateTerrainInfo);
}

void UI_SetOriginPosition_Controller::OnClose() {
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->UnRegister(EM_MessageID::UpdateTerrainInfo, this,
                                             &UI_SetOriginPosition_Controller::UpdateTerrainInfo);
}

void UI_SetOriginPosition_Controller::OnUpdate() {
    // Runs before the click test because the panels must follow the cursor in frames without a
    // click too.
    UpdateMenuPosition();
    if (!Global::INPUT || !Global::INPUT->IsClickPlayerMoveRange) return;
    if (isHadSwapLeft)
        SelectPositionB();
    else
        SelectPositionA();
}

void UI_SetOriginPosition_Controller::UpdateTerrainInfo(std::shared_ptr<SO_Tile_Info> tileInfo) {
    if (view && view->地形 && tileInfo) view->地形->setText(CampPages::TerrainText(*tileInfo));
}

// Enabling the image is needed because OnOpen and SelectPositionA switch portraits off.
static void ShowIcon(engine::UiImage* image, const std::shared_ptr<Role>& role) {
    if (!image) return;
    UIExtender::SetSprite(image, role->Icon);
    image->setEnabled(true);
}

// First step. A click that hits no unit, or an ID that finds none, leaves the state alone, so the
// next click is tried as a first choice again.
void UI_SetOriginPosition_Controller::SelectPositionA() {
    if (!Global::INPUT->IsClickRole) return;
    auto role = Global::ROLE->GetByID(Global::ROLE->ClickRoleID);
    if (!role) return;
    isHadSwapLeft = true;
    roleA = role;
    ShowIcon(view->头像1, roleA);
    if (view->头像2) view->头像2->setEnabled(false);
}

void UI_SetOriginPosition_Controller::SelectPositionB() {
    if (Global::INPUT->IsClickRole) {
        roleB = Global::ROLE->GetByID(Global::ROLE->ClickRoleID);
        // Clicking roleA again, or an ID that finds no unit, returns before the flag below is
        // cleared: roleA stays chosen and the page still waits for a target.
        if (!roleB || roleB == roleA) return;
        ShowIcon(view->头像1, roleA);
        ShowIcon(view->头像2, roleB);
        SwapRole();
    } else {
        const auto& cell = Global::INPUT->currentFrameClickCellPosition;
        cellPosB = Vector2Int{cell.x, cell.y};
        SwapPos();
    }
    // Reached after a swap or a move, so the next click chooses a new roleA.
    isHadSwapLeft = false;
}

void UI_SetOriginPosition_Controller::SwapRole() {
    UIExtender::PlaySound(view->soundSwap);
    // Both cells are copied before either unit changes. With A at (2,3) and B at (5,1), A goes to
    // (5,1) and B to (2,3); reading A's cell after its update would give (5,1) and leave B where
    // it was.
    const Vector2Int cellA = roleA->CellPosCurrent;
    const Vector2Int cellB = roleB->CellPosCurrent;
    Global::MAP->PrintRoleAtNewPosition(roleA->ViewRoot.get(), cellB);
    roleA->CellPosCurrent = cellB;
    Global::MAP->PrintRoleAtNewPosition(roleB->ViewRoot.get(), cellA);
    roleB->CellPosCurrent = cellA;
}

void UI_SetOriginPosition_Controller::SwapPos() {
    UIExtender::PlaySound(view->soundSwap);
    // The view object and CellPosCurrent are set separately and must be changed together, or the
    // unit would be drawn on one cell and recorded on another.
    Global::MAP->PrintRoleAtNewPosition(roleA->ViewRoot.get(), cellPosB);
    roleA->CellPosCurrent = cellPosB;
}

void UI_SetOriginPosition_Controller::MoveUnder(engine::GameObject* panel, engine::GameObject* anchor) {
    if (!panel || !anchor) return;
    panel->SetParent(anchor, true);
    // Zeroing the anchored position after the change of parent drops any offset carried over from
    // the old place.
    if (auto* rect = panel->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

void UI_SetOriginPosition_Controller::UpdateMenuPosition() {
    if (!Global::MAIN_CAMERA || !Global::MAP) return;
    const auto point = Global::MAIN_CAMERA->WorldToViewportPoint(Global::MAP->cursorWorldPosition);
    UpdateMenuPosition(point.x, point.y);
}

void UI_SetOriginPosition_Controller::UpdateMenuPosition(float x, float y) {
    if (!view) return;
    if (x < MENU_X && menuIsLeft) {
        menuIsLeft = false;
        MoveUnder(view->info, view->posRight);
    } else if (x >= MENU_X && !menuIsLeft) {
        menuIsLeft = true;
        MoveUnder(view->info, view->posLeft);
    }
    if (y > TIP_Y && tipIsUp) {
        tipIsUp = false;
        MoveUnder(view->tip, view->posDown);
    } else if (y <= TIP_Y && !tipIsUp) {
        tipIsUp = true;
        MoveUnder(view->tip, view->posUp);
    }
}

void UI_SetOriginPosition_Controller::OnButtonClick_StartGame() {
    UIExtender::PlaySound(view ? view->soundGo : std::string());
    // Once the level starts there is nothing to cancel, and a party left here would be compared
    // with the units of a later entry.
    PartyBeforeEntry().reset();
    if (Global::MAP) Global::MAP->ClearRange();
    // Taken before the loop, which closes this page too, so the steps after it need no member of
    // the page.
    Ostrel::UI::UIPanelManager& pages = *manager;
    // A level entered without the camp's pages below (a test, a tool) has fewer to close.
    for (int i = 0; i < 3 && !pages.uiStack().empty(); ++i) pages.CloseNotReturn();
    pages.Open<UI_Map_Controller>();
    // Sent last, when the map page is already open.
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::SelectPositionOver);
}

void UI_SetOriginPosition_Controller::OnButtonClick_CancelGame() {
    UIExtender::PlaySound(view->soundCancel);
    Feature_Role& roles = *Global::ROLE;
    roles.Reset();
    // The IDs are gathered first and removed afterwards, so DisappearForever does not run while
    // Players() is being walked. With a recorded party of 1 and 2 and present units 1, 2 and 7,
    // only 7 is removed.
    std::vector<int> created;
    if (const auto& party = PartyBeforeEntry()) {
        for (const auto& player : roles.Players().Values())
            if (std::find(party->begin(), party->end(), player->ID) == party->end())
                created.push_back(player->ID);
    } else if (SO_Level::DB().contains(Global::DATA->CurrentLevelID)) {
        // Entered without the unit selection page: the level's new player characters, as the
        // level lists them.
        for (const auto& origin : SO_Level::DB().At(Global::DATA->CurrentLevelID)->newRoles) {
            // Soldiers and units of other factions are passed over; the rest are looked up by
            // their level ID to get the run-time ID that removal takes.
            if (origin->isSoldier || origin->faction != EM_Faction::玩家) continue;
            if (auto role = roles.GetByEnumID(origin->id)) created.push_back(role->ID);
        }
    }
    for (int id : created) roles.DisappearForever(id, false);
    PartyBeforeEntry().reset();
    // Must follow the search above, which reads the entered level's newRoles through this number.
    // Entering level 4 and cancelling leaves 3.
    Global::DATA->CurrentLevelID -= 1;
    Global::DATA->SetTurnNumberEnterPrepare();
    Close();
}

}  // namespace Marovane::Runtime
