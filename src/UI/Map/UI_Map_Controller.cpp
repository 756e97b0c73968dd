/*
 * Binds the HUD's buttons once in OnInit, listens on the message bus between OnOpen and OnClose,
 * and turns both into widget states or flags on Global::OPERATE. Requests to show the menu, the
 * tips or the unit info are combined with PlayerTurn(), and the result is stored in the public
 * bools before the widgets are touched. The unit shown is looked up through
 * Global::ROLE->CurrentRoleID at each fill, which is also the id SwitchRole changes. Most handlers
 * accept a missing view or missing global feature and do the part that is still possible.
 */
#include "UI/Map/UI_Map_Controller.h"

#include <stdexcept>

#include "Data/Enum/EM_RobotActionType.h"
#include "Data/Role/Robot.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_RobotAction_Type.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Feature/Operate/Trigger_Clicks.h"
#include "UI/Map/MapLooks.h"
#include "UI/Map/UI_MapMenu_Controller.h"
#include "UI/Map/UI_RoleStatus_Controller.h"
#include "UI/Menu/UI_Save_Controller.h"
#include "UI/UIExtender.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Map_Controller);

using namespace MapLooks;
using Ostrel::Utility::DebugUtil;

namespace {
// With no Global::DATA it counts as not the player's turn, so everything gated on this stays
// hidden.
bool PlayerTurn() {
    return Global::DATA && Global::DATA->CurrentTurnFaction == EM_Faction::玩家;
}
// Takes the setting as a pointer to member, so one null check covers every option; without
// Global::SETTING an option reads as off.
bool SettingOn(bool Setting::*field) {
    return Global::SETTING && Global::SETTING->SetData().*field;
}
// Replaces only the first occurrence, and returns the text unchanged when the key is absent.
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    const size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}
engine::GameObject* ObjectOf(engine::RectTransform* rect) {
    return rect ? rect->gameObject() : nullptr;
}
}  // namespace

// The cast yields null when the view is of another type, which is why the handlers test mapView
// before using it.
UI_Map_Controller::UI_Map_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                     Ostrel::Utility::ClassId id)
    : UIPanelController(m, v, std::move(id)), mapView(dynamic_cast<UI_Map_View*>(v)) {}

void UI_Map_Controller::OnInit() {
    UI_Map_View* v = mapView;
    if (!v) return;
    BindButton(v->状态, [this] { OnClickStatus(); });
    BindButton(v->行动, [this] { OnClickAction(); });
    BindButton(v->上一个角色, [this] { OnClickSwitchRole(false); });
    BindButton(v->下一个角色, [this] { OnClickSwitchRole(true); });
    BindButton(v->Button_1, [this] { OnClickMapMenu(); });
    BindButton(v->Button_2, [this] { OnButtonClick_Button_Down(); });
    BindButton(v->觉醒, [this] { OnClickAwake(); });
    BindButton(v->攻击, [this] { OnClickAttack(); });
    BindButton(v->治疗, [this] { OnClickHeal(); });
    BindButton(v->交换, [this] { OnClickSwap(); });
    BindButton(v->道具, [this] { OnClickItem(); });
    BindButton(v->待机, [this] { OnClickOver(); });
    BindButton(v->取消, [this] { OnClickCancel(); });
}

// One list serves both directions: add true registers each handler, add false removes the same
// pairs. A new message belongs in this list, so that OnClose cannot leave it registered.
void UI_Map_Controller::RegisterMessages(bool add) {
    auto& bus = Feature_Message::MESSAGE;
    if (!bus) return;
    using C = UI_Map_Controller;
    auto each = [&](auto sign, auto method) {
        if (add)
            bus->Register(sign, this, method);
        else
            bus->UnRegister(sign, this, method);
    };
    each(EM_MessageID::SwitchMenuDisplayInMap, &C::SwitchMenu);
    each(EM_MessageID::SwitchTerrainDisplayInMap, &C::SwitchTerrain);
    each(EM_MessageID::SwitchSelectTipsDisplayInMap, &C::SwitchSelectTips);
    each(EM_MessageID::SwitchRoleInfoDisplayInMap, &C::SwitchRoleInfo);
    each(EM_MessageID::ResetActionMenuButtonFlag, &C::ResetActionMenuButtonFlag);
    each(EM_MessageID::UpdateTerrainInfo, &C::OnTerrainInfo);
    each(EM_MessageID::RefreshMenuName, &C::RefreshMenuName);
}

// The bus brings only changes made while the page is open, so the starting state is set here by
// hand: the label is read from the settings, the four tips are hidden, the button flags dropped
// and the unit info closed. The menu comes last and shows at once if the player is to move.
void UI_Map_Controller::OnOpen() {
    RefreshMenuName();
    RegisterMessages(true);
    if (mapView)
        for (engine::CanvasGroup* tip :
             {mapView->觉醒提示, mapView->攻击提示, mapView->治疗提示, mapView->交换提示})
            SetLook(tip, Look::Hidden);
    ResetActionMenuButtonFlag();
    SwitchRoleInfo(false, false, false, false);
    SwitchMenu(PlayerTurn());
}

void UI_Map_Controller::OnClose() {
    RegisterMessages(false);
}

// An empty result from SideSwitch means there is nothing to move this frame, so the panels are
// re-parented only on a change of side. The view is tested before menuIsLeft is stored, so the
// flag never runs ahead of the panels.
void UI_Map_Controller::OnUpdate() {
    const std::optional<bool> side = SideSwitch(menuIsLeft, CursorViewportX(), 0.5f);
    if (!side || !mapView) return;
    menuIsLeft = *side;
    for (UI_Map_View::PosSet* set :
         {&mapView->快速操作面板, &mapView->地形属性面板, &mapView->角色简易信息面板})
        PlaceUnder(set->ui, menuIsLeft ? set->left : set->right);
}

// ---- messages

void UI_Map_Controller::SwitchMenu(bool show) {
    menuShown = show && PlayerTurn();
    if (mapView) SetLook(mapView->地图菜单, menuShown ? Look::Shown : Look::Hidden);
}

// Unlike the menu and the unit info, the terrain panel is not tied to the player's turn.
void UI_Map_Controller::SwitchTerrain(bool show) {
    terrainShown = show;
    if (mapView) SetActive(ObjectOf(mapView->地形属性面板.ui), show);
}

// Hiding, or any call outside the player's turn, clears all four tips and the menu together.
// Showing lights the one tip that matches the action and brings the menu back; it does not clear a
// tip lit before, so going from one action to another takes a hide call in between. None shows the
// menu with no tip, and a value outside the enum's handled cases throws before the menu changes.
void UI_Map_Controller::SwitchSelectTips(bool show, Feature_Data::EM_RoleAction action) {
    using A = Feature_Data::EM_RoleAction;
    UI_Map_View* v = mapView;
    if (!(show && PlayerTurn())) {
        if (v)
            for (engine::CanvasGroup* tip : {v->觉醒提示, v->攻击提示, v->治疗提示, v->交换提示})
                SetLook(tip, Look::Hidden);
        SwitchMenu(false);
        return;
    }
    engine::CanvasGroup* tip = nullptr;
    switch (action) {
        case A::None:
            break;
        case A::Attack:
            tip = v ? v->攻击提示 : nullptr;
            break;
        case A::Heal:
            tip = v ? v->治疗提示 : nullptr;
            break;
        case A::Swap:
            tip = v ? v->交换提示 : nullptr;
            break;
        case A::Awake:
            tip = v ? v->觉醒提示 : nullptr;
            break;
        default:
            throw std::out_of_range("roleActionType");
    }
    SetLook(tip, Look::Tip);
    SwitchMenu(true);
}

// Each part is the request and the player's turn together: (true, true, true, false) gives panel
// and both buttons in the player's turn and nothing in another. The previous and next buttons
// follow the turn alone, whatever the four arguments say.
void UI_Map_Controller::SwitchRoleInfo(bool infoPanel, bool statusBtn, bool actionBtn, bool actionMenu) {
    const bool player = PlayerTurn();
    infoPanelShown = infoPanel && player;
    statusButtonShown = statusBtn && player;
    actionButtonShown = actionBtn && player;
    actionMenuShown = actionMenu && player;
    UI_Map_View* v = mapView;
    if (!v) return;
    if (v->上一个角色) v->上一个角色->interactable = player;
    if (v->下一个角色) v->下一个角色->interactable = player;
    SetActive(v->角色信息, infoPanelShown);
    SetActive(v->状态按钮, statusButtonShown);
    SetActive(v->行动按钮, actionButtonShown);
    SetActive(v->行动菜单, actionMenuShown);
    if (infoPanelShown) ShowRoleInfo();
    // The action entries are worked out only when the menu is really visible, from what the
    // current unit can do at this moment. 道具, 待机 and 取消 are not switched here, so they keep the
    // state they have in the template.
    if (!actionMenuShown || !Global::ROLE) return;
    std::shared_ptr<Role> unit = Global::ROLE->GetByID(Global::ROLE->CurrentRoleID);
    if (!unit) return;
    if (v->觉醒) SetActive(v->觉醒->gameObject(), unit->Menu_CanAwake());
    if (v->攻击) SetActive(v->攻击->gameObject(), unit->Menu_CanAttack());
    if (v->治疗) SetActive(v->治疗->gameObject(), unit->Menu_CanHeal());
    if (v->交换) SetActive(v->交换->gameObject(), unit->Menu_CanSwap());
}

// With no current unit the widgets keep their last contents; the panel itself has already been
// switched on by the caller.
void UI_Map_Controller::ShowRoleInfo() {
    UI_Map_View* v = mapView;
    std::shared_ptr<Role> unit = Global::ROLE ? Global::ROLE->GetByID(Global::ROLE->CurrentRoleID) : nullptr;
    if (!v || !unit) return;
    UIExtender::SetSprite(v->头像, unit->Icon);
    SetText(v->角色名称, unit->Name);
    SetNumber(v->等级, unit->Level);
    SetNumber(v->经验值, unit->Exp);
    SetNumber(v->当前生命值, unit->Hp);
    SetNumber(v->最大生命值, unit->九维生命值上限);
    ShowRobotType(unit);
}

// Expects a non-null view, which ShowRoleInfo has checked. The icon is hidden for a unit that is
// not a Robot and for a main type of 无.
void UI_Map_Controller::ShowRobotType(const std::shared_ptr<Role>& unit) {
    UI_Map_View* v = mapView;
    engine::GameObject* icon = v->机器人逻辑类型图标 ? v->机器人逻辑类型图标->gameObject() : nullptr;
    auto robot = std::dynamic_pointer_cast<Robot>(unit);
    if (!robot) {
        SetActive(icon, false);
        return;
    }
    EM_RobotActionType shown = robot->MainRobotActionType;
    switch (robot->MainRobotActionType) {
        case EM_RobotActionType::无:
            SetActive(icon, false);
            return;
        case EM_RobotActionType::先知:
        case EM_RobotActionType::补给:
            // These two main types are shown by their sub type: main 补给 with sub 固守 displays 固守,
            // both in the icon and in the tip.
            shown = robot->SubRobotActionType;
            break;
        case EM_RobotActionType::行军:
        case EM_RobotActionType::固守:
        case EM_RobotActionType::警戒:
        case EM_RobotActionType::冲锋:
            break;
        default:
            throw std::out_of_range("robotActionType");
    }
    const auto* type = SO_RobotAction_Type::DB().Find(shown);
    SetActive(icon, true);
    UIExtender::SetSprite(v->机器人逻辑类型图标, type && *type ? (*type)->类型图标 : std::string());
    // The name goes in first and the description last, so braces inside a description are never
    // taken for a placeholder. A type with no database record still gets its name, with an empty
    // description.
    const std::string text = Replace(Replace(ROBOT_TYPE_TIP, "{0}", EnumName(shown)), "{1}",
                                     type && *type ? (*type)->类型描述 : std::string());
    // The text is copied into the handler because the local string is gone by the time of the
    // click.
    BindButton(v->机器人逻辑类型按钮, [this, text] { OpenWindow<UI_Tip_Controller>(text); });
}

// Clears the eight flags the action buttons raise. playerTurnOver is not among them, so a
// requested end of turn survives this reset.
void UI_Map_Controller::ResetActionMenuButtonFlag() {
    Feature_Operate* op = Global::OPERATE;
    if (!op) return;
    op->btnAction = op->btnActionMenuAwake = op->btnActionMenuAttack = op->btnActionMenuHeal = false;
    op->btnActionMenuSwap = op->btnActionMenuItem = op->btnActionMenuOver = op->btnActionMenuCancel = false;
}

// Keeps a share of the record, so it stays valid while it is displayed. A null record empties
// terrainInfo but leaves the old texts in the panel.
void UI_Map_Controller::OnTerrainInfo(std::shared_ptr<SO_Tile_Info> info) {
    terrainInfo = std::move(info);
    if (terrainInfo && mapView) UpdateTerrainInfo(mapView->地形, *terrainInfo);
}

// The label must follow the same setting that OnButtonClick_Button_Down reads at the click, so a
// change of 快捷结束 while the page is open needs the RefreshMenuName message.
void UI_Map_Controller::RefreshMenuName() {
    if (mapView) SetText(mapView->Button_2_Name, SettingOn(&Setting::快捷结束) ? "结束" : "存档");
}

// ---- static services

void UI_Map_Controller::UpdateTerrainInfo(UI_TerrainTileInfo_View* view, const SO_Tile_Info& tile) {
    if (!view) return;
    SetText(view->地形名称, tile.tileName);
    SetNumber(view->生命恢复, tile.recoveryPoint);
    SetNumber(view->行动点, tile.actionPoint);
    SetNumber(view->命中率, tile.hitRate);
    SetNumber(view->回避率, tile.evasionRate);
    SetNumber(view->攻击力, tile.power);
    SetNumber(view->防御力, tile.defend);
}

std::string UI_Map_Controller::OverturnQuestion(int n) {
    return Replace(OVERTURN_QUESTION, "{0}", std::to_string(n));
}

// A count of zero is logged as an error but does not stop the call, and the question would then
// name 0 units.
void UI_Map_Controller::QuicklyOverturn(std::function<void()> overturn) {
    const int n = Global::ROLE ? Global::ROLE->CountActivePlayer() : 0;
    if (n <= 0) DebugUtil::LogError(NO_ACTIVE_ERROR, DebugUtil::红);
    if (SettingOn(&Setting::结束确认)) {
        if (SO_Config::CONFIG) UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
        auto* windows = Global::UI && Global::UI->UI ? &Global::UI->UI->Window() : nullptr;
        // Ownership of the callback passes to the question window, and it runs only on OK. If no
        // window could be opened the turn is not ended, since the immediate path below is for the
        // setting being off.
        if (auto* question = windows ? windows->Open<UI_Message_Controller>(OverturnQuestion(n)) : nullptr)
            question->OK = std::move(overturn);
        return;
    }
    if (overturn) overturn();
}

// ---- buttons

void UI_Map_Controller::OnClickStatus() {
    if (mapView) UIExtender::PlaySound(mapView->soundAction);
    OpenPanel<UI_RoleStatus_Controller>();
}

namespace {
// Common body of the action buttons: play the view's sound, then raise one flag. Passing both as
// pointers to members keeps each handler to one line. The flag stays true until something clears
// it, as ResetActionMenuButtonFlag does, so a repeated click before that changes nothing more.
void Raise(UI_Map_View* v, const std::string UI_Map_View::*sound, bool Feature_Operate::*flag) {
    if (v) UIExtender::PlaySound(v->*sound);
    if (Global::OPERATE) Global::OPERATE->*flag = true;
}
}  // namespace

void UI_Map_Controller::OnClickAction() {
    Raise(mapView, &UI_Map_View::soundAction, &Feature_Operate::btnAction);
}
void UI_Map_Controller::OnClickAwake() {
    Raise(mapView, &UI_Map_View::soundSubMenu, &Feature_Operate::btnActionMenuAwake);
}
void UI_Map_Controller::OnClickAttack() {
    Raise(mapView, &UI_Map_View::soundSubMenu, &Feature_Operate::btnActionMenuAttack);
}
void UI_Map_Controller::OnClickHeal() {
    Raise(mapView, &UI_Map_View::soundSubMenu, &Feature_Operate::btnActionMenuHeal);
}
void UI_Map_Controller::OnClickSwap() {
    Raise(mapView, &UI_Map_View::soundSubMenu, &Feature_Operate::btnActionMenuSwap);
}
void UI_Map_Controller::OnClickItem() {
    Raise(mapView, &UI_Map_View::soundSubMenu, &Feature_Operate::btnActionMenuItem);
}
void UI_Map_Controller::OnClickOver() {
    Raise(mapView, &UI_Map_View::soundSubMenu, &Feature_Operate::btnActionMenuOver);
}
void UI_Map_Controller::OnClickCancel() {
    Raise(mapView, &UI_Map_View::soundCancel, &Feature_Operate::btnActionMenuCancel);
}

void UI_Map_Controller::OnClickMapMenu() {
    if (mapView) UIExtender::PlaySound(mapView->soundMapMenu);
    OpenPanel<UI_MapMenu_Controller>();
}

// Ends nothing by itself; it leaves the request in playerTurnOver.
void UI_Map_Controller::OnClickEndTurn() {
    if (Global::OPERATE) Global::OPERATE->playerTurnOver = true;
    if (mapView) UIExtender::PlaySound(mapView->soundSwitch);
}

void UI_Map_Controller::OnButtonClick_Button_Down() {
    if (SettingOn(&Setting::快捷结束)) {
        // The callback holds this controller by raw pointer, so the controller has to outlive the
        // question window that may keep it.
        QuicklyOverturn([this] { OnClickEndTurn(); });
        return;
    }
    // The save page's mode and origin are written before the page opens, so they are already in
    // place for anything it reads while opening. All three origin flags are set, because a true
    // value left from another route would otherwise remain beside saveFromMap.
    if (Global::SAVE) {
        Global::SAVE->operateType = Feature_Save::EM_Operate_Type::Save;
        Global::SAVE->saveFromPrepare = false;
        Global::SAVE->saveFromMap = true;
        Global::SAVE->saveFromMapMenu = false;
    }
    if (mapView) UIExtender::PlaySound(mapView->soundMapMenu);
    OpenPanel<UI_Save_Controller>();
}

// Forget lets the click handler return while the camera is still travelling.
void UI_Map_Controller::OnClickSwitchRole(bool isNext) {
    SwitchRole(isNext).Forget();
}

// Static, so the task does not touch the controller after the camera wait, and closing the page
// meanwhile does no harm to it.
engine::Task<void> UI_Map_Controller::SwitchRole(bool isNext) {
    if (!Global::ROLE || !Global::OPERATE || !Global::MAP) co_return;
    Feature_Role& roles = *Global::ROLE;
    std::shared_ptr<Role> current = roles.GetByID(roles.CurrentRoleID);
    // Global::MIN is only a starting value; id is used after the search has reported success.
    int id = Global::MIN;
    if (!roles.SearchRoleInMap(current, true, isNext, id)) co_return;
    std::shared_ptr<Role> found = roles.GetByID(id);
    if (!found) co_return;
    // The unit being left is set idle while its id is still the current one, and only if it could
    // be controlled. The ids change next, before the trigger is forced, so that code run by the
    // trigger finds the new unit already selected.
    if (current && current->IsControllable()) roles.SetRoleIdle(true, current->ID);
    roles.SetClickRoleID(id);
    roles.SetCurrentRoleID(id);
    Global::OPERATE->isForceSwitch = true;
    if (found->IsControllable())
        Operate::Trigger_SelectRoleControllable::ForceTrigger();
    else
        Operate::Trigger_SelectRoleUnControllable::ForceTrigger();
    // The cursor jumps at once and the camera follows; the wait comes last because nothing after
    // it depends on the move.
    Global::MAP->PrintCursor(found->CellPosCurrent);
    if (Global::CAMERA) co_await Global::CAMERA->AsyncForceMove(found->CellPosCurrent);
}

}  // namespace Marovane::Runtime
