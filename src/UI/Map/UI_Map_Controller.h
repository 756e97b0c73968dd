#pragma once
// The map page (HUD), opened without content when a level's play begins. While open it listens to
// the turn flow's display messages and keeps what each part of the HUD shows; the action menu, the
// selection tips and the unit info show only during the player's turn. Its buttons set the request
// flags of the operation feature. The HUD's widgets join it with the map screens; until then it shows
// nothing of its own and its state is read by tests.
#include "Feature/Feature_Data.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"

namespace Marovane::Runtime {

class UI_Map_View : public Ostrel::UI::UIPanelView {};

class UI_Map_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Map_View;
    using UIPanelController::UIPanelController;

    void OnOpen() override;
    void OnClose() override;

    // ---- buttons
    void OnClickAction();
    void OnClickAwake();
    void OnClickAttack();
    void OnClickHeal();
    void OnClickSwap();
    void OnClickItem();
    void OnClickOver();
    void OnClickCancel();
    void OnClickEndTurn();
    // The previous or next unit of the current unit's faction that can still act.
    void OnClickSwitchRole(bool isNext);

    // ---- what the HUD shows
    bool menuShown = false;
    bool terrainShown = false;
    bool selectTipsShown = false;
    Feature_Data::EM_RoleAction selectTipsAction = Feature_Data::EM_RoleAction::None;
    bool infoPanelShown = false;
    bool statusButtonShown = false;
    bool actionButtonShown = false;
    bool actionMenuShown = false;

private:
    void SwitchMenu(bool show);
    void SwitchTerrain(bool show);
    void SwitchSelectTips(bool show, Feature_Data::EM_RoleAction action);
    void SwitchRoleInfo(bool infoPanel, bool statusBtn, bool actionBtn, bool actionMenu);
    void ResetActionMenuButtonFlag();
};

}  // namespace Marovane::Runtime
