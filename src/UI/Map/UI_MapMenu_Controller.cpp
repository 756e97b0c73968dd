/*
 * Runs the map menu, with each button bound to its own handler. OnOpen pauses Global::OPERATE and
 * OnClose resumes it, so the two must stay paired. The save and load handlers record in
 * Global::SAVE where they were opened from before they open the next panel. Ending the turn goes
 * through a callback given to UI_Map_Controller, while returning to the main menu and quitting
 * wait for the OK of a message window.
 */
#include "UI/Map/UI_MapMenu_Controller.h"

#include <nlohmann/json.hpp>

#include "DataBase/SO_Config.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Map/MapLooks.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Menu/UI_Load_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Menu/UI_Save_Controller.h"
#include "UI/Menu/UI_Setting_Mobile_Controller.h"
#include "UI/Panel/UIPanelManager.h"
#include "UI/UIExtender.h"
#include "UI/Window/UI_Message_Controller.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_MapMenu_Controller);

using namespace MapLooks;

void UI_MapMenu_View::Deserialize(const nlohmann::json& j) {
    soundClick = j.value("soundClick", std::string());
    soundClose = j.value("soundClose", std::string());
}

void UI_MapMenu_View::BindWidgets() {
    Bind(当前回合数, "当前回合数");
    Bind(胜利条件, "胜利条件");
    Bind(失败条件, "失败条件");
    Bind(结束回合, "结束回合");
    Bind(系统设置, "系统设置");
    Bind(存档, "存档");
    Bind(读档, "读档");
    Bind(回主菜单, "回主菜单");
    Bind(退出游戏, "退出游戏");
    Bind(关闭, "关闭");
}

UI_MapMenu_Controller::UI_MapMenu_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                             Ostrel::Utility::ClassId id)
    : UIPanelController(m, v, std::move(id)), menuView(dynamic_cast<UI_MapMenu_View*>(v)) {}

void UI_MapMenu_Controller::OnInit() {
    UI_MapMenu_View* v = menuView;
    if (!v) return;
    BindButton(v->结束回合, [this] { OnClickOverturn(); });
    BindButton(v->系统设置, [this] { OnClickSetting(); });
    BindButton(v->存档, [this] { OnClickSave(); });
    BindButton(v->读档, [this] { OnClickLoad(); });
    BindButton(v->回主菜单, [this] { OnClickReturnMainMenu(); });
    BindButton(v->退出游戏, [this] { OnClickQuit(); });
    BindButton(v->关闭, [this] { OnClickClose(); });
}

void UI_MapMenu_Controller::OnOpen() {
    // Pausing comes before the early return, so the Resume in OnClose has its counterpart even
    // when there is no view or data to show.
    if (Global::OPERATE) Global::OPERATE->Pause();
    if (!menuView || !Global::DATA) return;
    SetNumber(menuView->当前回合数, Global::DATA->CurrentTurnNumber);
    SetText(menuView->胜利条件, Global::DATA->CurrentLevelWinDistribute);
    SetText(menuView->失败条件, Global::DATA->CurrentLevelLoseDistribute);
}

void UI_MapMenu_Controller::OnClose() {
    if (Global::OPERATE) Global::OPERATE->Resume();
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchTerrainDisplayInMap, true);
}

namespace {
void PlayClick(UI_MapMenu_View* v) {
    if (v) UIExtender::PlaySound(v->soundClick);
}
void PlayMessageWindow() {
    if (SO_Config::CONFIG) UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
}
}  // namespace

void UI_MapMenu_Controller::OnClickOverturn() {
    // The turn is not ended directly here: Overturn is handed over in a callback that captures
    // this page, so it must not be called once the page is destroyed.
    UI_Map_Controller::QuicklyOverturn([this] { Overturn(); });
}

void UI_MapMenu_Controller::Overturn() {
    // The flag is set before Close, because OnClose resumes the operation feature, which then
    // finds it already set.
    if (Global::OPERATE) Global::OPERATE->playerTurnOver = true;
    PlayClick(menuView);
    Close();
}

void UI_MapMenu_Controller::OnClickSetting() {
    PlayClick(menuView);
    OpenPanel<UI_Setting_Mobile_Controller>();
}

void UI_MapMenu_Controller::OnClickSave() {
    if (Global::SAVE) {
        // The other origin flags are cleared along with setting this menu's own, since a value
        // from an earlier save would otherwise remain.
        Global::SAVE->operateType = Feature_Save::EM_Operate_Type::Save;
        Global::SAVE->saveFromPrepare = false;
        Global::SAVE->saveFromMap = false;
        Global::SAVE->saveFromMapMenu = true;
    }
    PlayClick(menuView);
    OpenPanel<UI_Save_Controller>();
}

void UI_MapMenu_Controller::OnClickLoad() {
    if (Global::SAVE) {
        Global::SAVE->operateType = Feature_Save::EM_Operate_Type::Load;
        Global::SAVE->loadFromMapMenu = true;
        Global::SAVE->loadFromMainMenu = false;
    }
    PlayClick(menuView);
    OpenPanel<UI_Load_Controller>();
}

void UI_MapMenu_Controller::OnClickReturnMainMenu() {
    PlayMessageWindow();
    // The constant is wrapped in a std::string so that the content is not passed as a const char*.
    // If no window opens, there is no OK to bind and the game goes on.
    if (auto* question = OpenWindow<UI_Message_Controller>(std::string(RETURN_QUESTION)))
        question->OK = [this] { ReturnMainMenu(); };
}

void UI_MapMenu_Controller::ReturnMainMenu() {
    PlayClick(menuView);
    // The loading bar opens before the closes and goes after ResetGame, so it is up during the
    // whole change. manager is read again after the first Close, so this controller has to survive
    // that call.
    auto* loadingBar = OpenWindow<UI_LoadingBar_Controller>();
    manager->Close();
    manager->Close();
    if (Global::SAVE) Global::SAVE->ResetGame();
    if (loadingBar) loadingBar->Close();
}

void UI_MapMenu_Controller::OnClickQuit() {
    PlayMessageWindow();
    auto* question = OpenWindow<UI_Message_Controller>(std::string(QUIT_QUESTION));
    PlayClick(menuView);
    // The action captures nothing of the page, so it stays valid even if the menu is gone when OK
    // is pressed.
    if (question)
        question->OK = [] {
            if (engine::Runtime::HasCurrent()) engine::Runtime::Current().RequestQuit();
        };
}

void UI_MapMenu_Controller::OnClickClose() {
    if (menuView) UIExtender::PlaySound(menuView->soundClose);
    Close();
}

}  // namespace Marovane::Runtime
