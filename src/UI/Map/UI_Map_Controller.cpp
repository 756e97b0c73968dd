#include "UI/Map/UI_Map_Controller.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Operate/Trigger_Clicks.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Map_Controller);

namespace {
bool PlayerTurn() {
    return Global::DATA && Global::DATA->CurrentTurnFaction == EM_Faction::玩家;
}
}  // namespace

void UI_Map_Controller::OnOpen() {
    auto& bus = Feature_Message::MESSAGE;
    if (!bus) return;
    bus->Register(EM_MessageID::SwitchMenuDisplayInMap, this, &UI_Map_Controller::SwitchMenu);
    bus->Register(EM_MessageID::SwitchTerrainDisplayInMap, this, &UI_Map_Controller::SwitchTerrain);
    bus->Register(EM_MessageID::SwitchSelectTipsDisplayInMap, this, &UI_Map_Controller::SwitchSelectTips);
    bus->Register(EM_MessageID::SwitchRoleInfoDisplayInMap, this, &UI_Map_Controller::SwitchRoleInfo);
    bus->Register(EM_MessageID::ResetActionMenuButtonFlag, this,
                  &UI_Map_Controller::ResetActionMenuButtonFlag);
}

void UI_Map_Controller::OnClose() {
    auto& bus = Feature_Message::MESSAGE;
    if (!bus) return;
    bus->UnRegister(EM_MessageID::SwitchMenuDisplayInMap, this, &UI_Map_Controller::SwitchMenu);
    bus->UnRegister(EM_MessageID::SwitchTerrainDisplayInMap, this, &UI_Map_Controller::SwitchTerrain);
    bus->UnRegister(EM_MessageID::SwitchSelectTipsDisplayInMap, this, &UI_Map_Controller::SwitchSelectTips);
    bus->UnRegister(EM_MessageID::SwitchRoleInfoDisplayInMap, this, &UI_Map_Controller::SwitchRoleInfo);
    bus->UnRegister(EM_MessageID::ResetActionMenuButtonFlag, this,
                    &UI_Map_Controller::ResetActionMenuButtonFlag);
}

void UI_Map_Controller::SwitchMenu(bool show) {
    menuShown = show && PlayerTurn();
}

void UI_Map_Controller::SwitchTerrain(bool show) {
    terrainShown = show;
}

void UI_Map_Controller::SwitchSelectTips(bool show, Feature_Data::EM_RoleAction action) {
    selectTipsShown = show && PlayerTurn();
    selectTipsAction = action;
}

void UI_Map_Controller::SwitchRoleInfo(bool infoPanel, bool statusBtn, bool actionBtn, bool actionMenu) {
    const bool player = PlayerTurn();
    infoPanelShown = infoPanel && player;
    statusButtonShown = statusBtn && player;
    actionButtonShown = actionBtn && player;
    actionMenuShown = actionMenu && player;
}

void UI_Map_Controller::ResetActionMenuButtonFlag() {
    Feature_Operate* op = Global::OPERATE;
    if (!op) return;
    op->btnAction = op->btnActionMenuAwake = op->btnActionMenuAttack = op->btnActionMenuHeal = false;
    op->btnActionMenuSwap = op->btnActionMenuItem = op->btnActionMenuOver = op->btnActionMenuCancel = false;
}

void UI_Map_Controller::OnClickAction() {
    Global::OPERATE->btnAction = true;
}
void UI_Map_Controller::OnClickAwake() {
    Global::OPERATE->btnActionMenuAwake = true;
}
void UI_Map_Controller::OnClickAttack() {
    Global::OPERATE->btnActionMenuAttack = true;
}
void UI_Map_Controller::OnClickHeal() {
    Global::OPERATE->btnActionMenuHeal = true;
}
void UI_Map_Controller::OnClickSwap() {
    Global::OPERATE->btnActionMenuSwap = true;
}
void UI_Map_Controller::OnClickItem() {
    Global::OPERATE->btnActionMenuItem = true;
}
void UI_Map_Controller::OnClickOver() {
    Global::OPERATE->btnActionMenuOver = true;
}
void UI_Map_Controller::OnClickCancel() {
    Global::OPERATE->btnActionMenuCancel = true;
}
void UI_Map_Controller::OnClickEndTurn() {
    Global::OPERATE->playerTurnOver = true;
}

void UI_Map_Controller::OnClickSwitchRole(bool isNext) {
    Feature_Role& roles = *Global::ROLE;
    std::shared_ptr<Role> current = roles.GetByID(roles.CurrentRoleID);
    int id = Global::MIN;
    if (!roles.SearchRoleInMap(current, true, isNext, id)) return;
    std::shared_ptr<Role> found = roles.GetByID(id);
    if (!found) return;
    if (current && current->IsControllable()) roles.SetRoleIdle(true, current->ID);
    roles.SetClickRoleID(id);
    roles.SetCurrentRoleID(id);
    Global::OPERATE->isForceSwitch = true;
    if (found->IsControllable())
        Operate::Trigger_SelectRoleControllable::ForceTrigger();
    else
        Operate::Trigger_SelectRoleUnControllable::ForceTrigger();
    Global::MAP->PrintCursor(found->CellPosCurrent);
}

}  // namespace Marovane::Runtime
