/*
 * Drives the map preview page from its opening to its close. Opening starts a coroutine that draws
 * the next level, moves the camera and places the level's units, then sets ready, which OnUpdate
 * needs before it handles a tap. A tap or a previous/next button changes the current unit, and the
 * info panel is then filled from that ID. Because the camera moves suspend the coroutines, each
 * one compares its opening number with the latest before it goes on. Closing clears the flags and
 * removes the units that were made.
 */
#include "UI/Camp/UI_MapPreview_Controller.h"

#include <nlohmann/json.hpp>

#include "Data/Role/Role.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateScreens.h"
#include "UI/Camp/CampPages.h"
#include "UI/UIExtender.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

OSTREL_UI_PANEL(UI_MapPreview_Controller);

void UI_MapPreview_View::Deserialize(const nlohmann::json& j) {
    soundStatus = j.value("soundStatus", std::string());
    soundClose = j.value("soundClose", std::string());
    soundSwitch = j.value("soundSwitch", std::string());
}

// The anchors are found by suffix: 快速操作面板 goes with 快速操作面板左 and 快速操作面板右, so the scene objects must
// keep these names.
void UI_MapPreview_View::BindPosSet(PosSet& set, const std::string& name) {
    BindObject(set.ui, name);
    BindObject(set.left, name + "左");
    BindObject(set.right, name + "右");
}

void UI_MapPreview_View::BindWidgets() {
    BindPosSet(快速操作面板, "快速操作面板");
    BindPosSet(地形属性面板, "地形属性面板");
    BindPosSet(角色简易信息面板, "角色简易信息面板");
    Bind(头像, "头像");
    Bind(角色名称, "角色名称");
    Bind(等级, "等级");
    Bind(经验值, "经验值");
    Bind(当前生命值, "当前生命值");
    Bind(最大生命值, "最大生命值");
    Bind(地形, "地形");
    Bind(状态, "状态");
    Bind(上一个角色, "上一个角色");
    Bind(下一个角色, "下一个角色");
    Bind(返回, "返回");
    BindObject(角色信息, "角色信息");
    BindObject(状态按钮, "状态按钮");
}

UI_MapPreview_Controller::UI_MapPreview_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                                   Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)), view(dynamic_cast<UI_MapPreview_View*>(v)) {}

// The button handlers are bound only once the view is known to exist, which is why they use it
// without a test of their own.
void UI_MapPreview_Controller::OnInit() {
    if (!view) return;
    CampPages::BindButton(view->状态, [this] { OnButtonClick_State(); });
    CampPages::BindButton(view->上一个角色, [this] { OnButtonClick_PreviousRole(); });
    CampPages::BindButton(view->下一个角色, [this] { OnButtonClick_NextRole(); });
    CampPages::BindButton(view->返回, [this] { OnButtonClick_Return(); });
}

// Each opening takes a new number. If the page is opened as 1, closed and opened as 2 while the
// camera still moves, the first coroutine wakes with 1 against 2 and stops, although isOpen is
// true again. The coroutine runs detached, so OnOpen returns before the units exist.
void UI_MapPreview_Controller::OnOpen() {
    isOpen = true;
    ready = false;
    Opening(++openings).Forget();
}

engine::Task<void> UI_MapPreview_Controller::Opening(long opening) {
    auto* loadingBar = Operate::Screens::OpenLoadingBar();
    Global::DATA->IsInMapPreview = true;
    // With CurrentLevelID at 3 the page shows level 4.
    const int levelID = Global::DATA->CurrentLevelID + 1;
    const auto* level = SO_Level::DB().Find(levelID);
    if (!level || !SO_Map::DB().contains(levelID)) {
        // After the last level there is no level to preview: the page stays empty (the camp's
        // button answers with a tip before opening it).
        DebugUtil::LogError("错误! 没有找到关卡 " + std::to_string(levelID) + " 的配置!", DebugUtil::红);
        Operate::Screens::CloseLoadingBar(loadingBar);
        co_return;
    }
    // The copied pointer keeps the level record alive across the camera's suspension below.
    const std::shared_ptr<SO_Level> record = *level;
    // A map that is already generated is not drawn a second time.
    if (!Global::DATA->HadGenerateMap) Global::MAP->PrintMap(levelID);
    if (Global::CAMERA) co_await Global::CAMERA->AsyncReset(VIEW_SIZE, Vector2Int{12, 10}, levelID);
    // Closed (or opened again) while the camera moved: this opening makes no units.
    if (!isOpen || opening != openings) {
        Operate::Screens::CloseLoadingBar(loadingBar);
        co_return;
    }
    Global::MAP->PrintPlayerOriginPos(levelID);
    tempPlayerIDs.clear();
    for (const auto& origin : record->newRoles)
        for (const Vector2Int& cell : origin->positions) {
            // NewRole may give nothing for a cell. Only units of the player faction are remembered
            // here, for the one-by-one removal in OnClose.
            auto role = Global::ROLE->NewRole(*origin, cell, true);
            if (role && role->Faction == EM_Faction::玩家) tempPlayerIDs.push_back(role->ID);
        }
    Operate::Screens::CloseLoadingBar(loadingBar);
    // Registration waits until after the suspension, so an opening that was cut short never
    // subscribes. OnClose removes the same method again.
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Register(EM_MessageID::UpdateTerrainInfo, this,
                                           &UI_MapPreview_Controller::UpdateTerrainInfo);
    SwitchRoleInfoDisplayInMap(false);
    // Set last: before this, OnUpdate ignores clicks, so no unit is picked from a half-built map.
    ready = true;
}

// isOpen falls first, so an opening still waiting for the camera sees the close when it resumes.
// The general role reset comes before the remembered player units are removed by ID, and the list
// is then emptied for the next opening.
void UI_MapPreview_Controller::OnClose() {
    isOpen = false;
    ready = false;
    Global::DATA->IsInMapPreview = false;
    Global::ROLE->Reset();
    for (int id : tempPlayerIDs) Global::ROLE->DisappearForever(id, false);
    tempPlayerIDs.clear();
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->UnRegister(EM_MessageID::UpdateTerrainInfo, this,
                                             &UI_MapPreview_Controller::UpdateTerrainInfo);
}

// The panels follow the cursor even while the page is still opening; only the handling of taps
// waits for ready.
void UI_MapPreview_Controller::OnUpdate() {
    if (Global::MAIN_CAMERA && Global::MAP)
        UpdateMenuPosition(Global::MAIN_CAMERA->WorldToViewportPoint(Global::MAP->cursorWorldPosition).x);
    if (!ready || !Global::INPUT || !Global::INPUT->IsClick) return;
    if (Global::INPUT->IsClickRole) {
        Global::ROLE->SetCurrentRoleID(Global::ROLE->ClickRoleID);
        SwitchRoleInfoDisplayInMap(true);
    } else {
        SwitchRoleInfoDisplayInMap(false);
    }
}

void UI_MapPreview_Controller::UpdateTerrainInfo(std::shared_ptr<SO_Tile_Info> tileInfo) {
    if (view && view->地形 && tileInfo) view->地形->setText(CampPages::TerrainText(*tileInfo));
}

// Showing reads the current role ID, so callers set that ID first. When no unit has it, the method
// returns and leaves the panel as it was. Hiding needs no unit.
void UI_MapPreview_Controller::SwitchRoleInfoDisplayInMap(bool display) {
    if (!view) return;
    auto show = [this](bool on) {
        if (view->角色信息) view->角色信息->SetActive(on);
        if (view->状态按钮) view->状态按钮->SetActive(on);
    };
    if (!display) return show(false);
    auto role = Global::ROLE->GetByID(Global::ROLE->CurrentRoleID);
    if (!role) return;
    show(true);
    UIExtender::SetSprite(view->头像, role->Icon);
    if (view->角色名称) view->角色名称->setText(role->Name);
    if (view->等级) view->等级->setText(std::to_string(role->Level));
    if (view->经验值) view->经验值->setText(std::to_string(role->Exp));
    if (view->当前生命值) view->当前生命值->setText(std::to_string(role->Hp));
    if (view->最大生命值) view->最大生命值->setText(std::to_string(role->九维生命值上限));
}

void UI_MapPreview_Controller::OnButtonClick_State() {
    UIExtender::PlaySound(view->soundStatus);
    CampPages::OpenStatus(*this, Global::ROLE->GetByID(Global::ROLE->CurrentRoleID));
}

void UI_MapPreview_Controller::OnButtonClick_PreviousRole() {
    UIExtender::PlaySound(view->soundSwitch);
    OnButtonClick_SwitchRole(false).Forget();
}

void UI_MapPreview_Controller::OnButtonClick_NextRole() {
    UIExtender::PlaySound(view->soundSwitch);
    OnButtonClick_SwitchRole(true).Forget();
}

void UI_MapPreview_Controller::OnButtonClick_Return() {
    UIExtender::PlaySound(view->soundClose);
    Close();
}

// Finds the neighbour of the current unit, moves the cursor and camera to it, then shows its info.
// Without a current unit, or when the search finds no other, nothing changes.
engine::Task<void> UI_MapPreview_Controller::OnButtonClick_SwitchRole(bool isNext) {
    // The turn flow is stopped during the preview: no force flag of its triggers is set here, so
    // none is left behind for the next level.
    auto current = Global::ROLE->GetByID(Global::ROLE->CurrentRoleID);
    if (!current) co_return;
    int id = 0;
    if (!Global::ROLE->SearchRoleInMap(current, true, isNext, id)) co_return;
    auto found = Global::ROLE->GetByID(id);
    if (!found) co_return;
    if (current->IsControllable()) Global::ROLE->SetRoleIdle(true, current->ID);
    Global::ROLE->SetClickRoleID(id);
    Global::ROLE->SetCurrentRoleID(id);
    Global::MAP->PrintCursor(found->CellPosCurrent);
    // Noted before the wait, so that a close or a reopening during the camera move can be told
    // apart afterwards.
    const long opening = openings;
    if (Global::CAMERA) co_await Global::CAMERA->AsyncForceMove(found->CellPosCurrent);
    if (!ready || opening != openings) co_return;
    // Set a second time because OnUpdate still handles taps during the camera move and may have
    // chosen another unit; the info must match the unit the camera went to.
    Global::ROLE->SetCurrentRoleID(id);
    SwitchRoleInfoDisplayInMap(true);
}

void UI_MapPreview_Controller::UpdateMenuPosition(float x) {
    if (!view) return;
    auto place = [](UI_MapPreview_View::PosSet& set, bool left) {
        engine::GameObject* anchor = left ? set.left : set.right;
        if (!set.ui || !anchor) return;
        set.ui->SetParent(anchor, true);
        // The zero offset after the change of parent puts the panel exactly on its anchor.
        if (auto* rect = set.ui->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    };
    if (x < MENU_X && menuIsLeft) {
        menuIsLeft = false;
    } else if (x >= MENU_X && !menuIsLeft) {
        menuIsLeft = true;
    } else {
        return;
    }
    place(view->快速操作面板, menuIsLeft);
    place(view->地形属性面板, menuIsLeft);
    place(view->角色简易信息面板, menuIsLeft);
}

}  // namespace Marovane::Runtime
