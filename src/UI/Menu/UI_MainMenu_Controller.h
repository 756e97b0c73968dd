#pragma once
// The main menu: the page at the bottom of the stack for the whole run. Each opening rebuilds the
// items from the authored menu (pooled item views) and starts the menu's music and opening sound;
// a return from a page above only plays them again (the music that already plays goes on). Every
// item plays the click sound before its action.
#include <memory>
#include <string>
#include <vector>

#include "UI/Menu/UI_MainMenu_View.h"
#include "UI/Panel/UIPanelController.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"

namespace Marovane::Runtime {

class UI_MainMenu_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_MainMenu_View;
    using EM_MainMenuItemType = UI_MainMenu_View::EM_MainMenuItemType;
    UI_MainMenu_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                           Ostrel::Utility::ClassId id);

    static constexpr const char* AFTER_CLEAR_TEXT = "<color=yellow>通关游戏后显示!</color>";
    static constexpr const char* QUIT_TEXT =
        "要直接 <color=red>退出游戏</color> 吗？\n未保存的进度将会丢失！";
    // {0}: the number of saves.
    static constexpr const char* NEW_GAME_TEXT =
        "有 <color=yellow>{0}</color> 个存档, 要重新开始新游戏吗?\n存档不受影响";

    void OnInit() override;
    // Throws std::out_of_range for an item kind outside the list of kinds, ending the build there.
    void OnOpen() override;
    void OnReturn() override;

    void OnButtonClick_Start();
    void OnButtonClick_Load();
    void OnButtonClick_About();
    void OnButtonClick_Setting();
    void OnButtonClick_GameManual();
    void OnButtonClick_AfterClear();
    void OnButtonClick_Quit();
    void OnButtonClick_DeleteSave();

    UI_MainMenu_View* const view;
    std::vector<UI_MainMenu_Item_View*> menuItemUIList;
    std::unique_ptr<Ostrel::Utility::SceneObjectPool<UI_MainMenu_Item_View>> menuItemUIPool;

private:
    void PlayMenuSounds();
};

}  // namespace Marovane::Runtime
