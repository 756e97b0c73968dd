#pragma once
// The map HUD: the page under every other page while a level is played. It decides nothing: its
// buttons raise the request flags of the operation feature, and the turn flow, the map, the
// settings and the covering windows drive it back through seven messages (menu, terrain panel,
// targeting tips, unit info, button flags reset, terrain fill, the end button's label). During a
// computer faction's turn the quick-operation menu and the unit info stay hidden. Its three side
// panels stand on the side away from the map cursor, moving when the cursor crosses the middle.
// Two static services serve other screens: the terrain panel fill and the turn-end confirmation.
#include <functional>
#include <memory>
#include <string>

#include "Feature/Feature_Data.h"
#include "UI/Map/UI_Map_View.h"
#include "UI/Panel/UIPanelController.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class SO_Tile_Info;

class UI_Map_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Map_View;
    UI_Map_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                      Ostrel::Utility::ClassId id);

    static constexpr const char* OVERTURN_QUESTION =
        "还有 <color=yellow>{0}</color> 名伙伴没有行动, 要结束回合吗?";
    static constexpr const char* NO_ACTIVE_ERROR =
        "错误! 玩家方已经没有可以行动的角色了, 但是回合没有自动结束!";
    static constexpr const char* ROBOT_TYPE_TIP = "该单位为 【{0}】 类型\n{1}";

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;

    // The terrain panel's fill, shared with the map preview and the start-position page.
    static void UpdateTerrainInfo(UI_TerrainTileInfo_View* view, const SO_Tile_Info& tileInfo);
    // The turn-end confirmation: with 结束确认 on, the question naming the units that can still act
    // (OK runs overturn); else overturn at once.
    static void QuicklyOverturn(std::function<void()> overturn);
    // The question's text for n units.
    static std::string OverturnQuestion(int n);

    // ---- buttons (each plays its sound first)
    void OnClickStatus();
    void OnClickAction();
    void OnClickAwake();
    void OnClickAttack();
    void OnClickHeal();
    void OnClickSwap();
    void OnClickItem();
    void OnClickOver();
    void OnClickCancel();
    void OnClickMapMenu();
    // Button_2: the quick end of the turn (快捷结束 on) or the save from the map.
    void OnButtonClick_Button_Down();
    // The end of the player's turn that Button_2 runs: the flag, then the switch sound.
    void OnClickEndTurn();
    // The previous or next unit of the current unit's faction that can still act.
    void OnClickSwitchRole(bool isNext);

    // ---- what the HUD shows (kept beside the widgets)
    bool menuShown = false;
    bool terrainShown = false;
    bool infoPanelShown = false;
    bool statusButtonShown = false;
    bool actionButtonShown = false;
    bool actionMenuShown = false;
    // The terrain record the terrain panel shows.
    std::shared_ptr<SO_Tile_Info> terrainInfo;
    // Whether the side panels stand under their left anchors; kept between openings.
    bool menuIsLeft = false;

    UI_Map_View* const mapView;

private:
    void SwitchMenu(bool show);
    void SwitchTerrain(bool show);
    void SwitchSelectTips(bool show, Feature_Data::EM_RoleAction action);
    void SwitchRoleInfo(bool infoPanel, bool statusBtn, bool actionBtn, bool actionMenu);
    void ResetActionMenuButtonFlag();
    void OnTerrainInfo(std::shared_ptr<SO_Tile_Info> info);
    void RefreshMenuName();
    void ShowRoleInfo();
    void ShowRobotType(const std::shared_ptr<Role>& unit);
    void RegisterMessages(bool add);
    static engine::Task<void> SwitchRole(bool isNext);
};

}  // namespace Marovane::Runtime
