#pragma once
// The map menu, opened from the HUD's menu button during the player's turn: the turn number and the
// level's win and lose conditions, and end turn, settings, save, load, return to the main menu,
// quit and close. The operation state machine stands paused while it is open; each close resumes
// it and brings the HUD's terrain panel back.
#include <string>

#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

class UI_MapMenu_View : public Ostrel::UI::UIPanelView {
public:
    engine::Text* 当前回合数 = nullptr;
    engine::Text* 胜利条件 = nullptr;
    engine::Text* 失败条件 = nullptr;
    engine::Button* 结束回合 = nullptr;
    engine::Button* 系统设置 = nullptr;
    engine::Button* 存档 = nullptr;
    engine::Button* 读档 = nullptr;
    engine::Button* 回主菜单 = nullptr;
    engine::Button* 退出游戏 = nullptr;
    engine::Button* 关闭 = nullptr;
    std::string soundClick, soundClose;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_MapMenu_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_MapMenu_View;
    UI_MapMenu_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                          Ostrel::Utility::ClassId id);

    static constexpr const char* RETURN_QUESTION =
        "要返回 <color=red>主菜单</color> 吗？\n未保存的进度将会丢失！";
    static constexpr const char* QUIT_QUESTION =
        "要直接 <color=red>退出游戏</color> 吗？\n未保存的进度将会丢失！";

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickOverturn();
    void OnClickSetting();
    void OnClickSave();
    void OnClickLoad();
    void OnClickReturnMainMenu();
    void OnClickQuit();
    void OnClickClose();
    // The end-turn action: the flag, the click, the close.
    void Overturn();
    // The confirmed return: the loading bar over the two closes and the reset of the game.
    void ReturnMainMenu();

    UI_MapMenu_View* const menuView;
};

}  // namespace Marovane::Runtime
