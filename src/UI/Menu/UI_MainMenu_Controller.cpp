/*
 * Turns the authored menu entries into pooled buttons and ties each one to its action. OnInit
 * builds the pool, and OnOpen needs it to return the old items and take new ones, so the first
 * must run before the second. An action either opens another page or asks through a window first;
 * loading and deleting share one page, which learns its task from the fields set on Global::SAVE.
 */
#include "UI/Menu/UI_MainMenu_Controller.h"

#include <stdexcept>

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Save.h"
#include "Feature/Global.h"
#include "UI/Menu/UI_About_Controller.h"
#include "UI/Menu/UI_Load_Controller.h"
#include "UI/Menu/UI_Manual_Controller.h"
#include "UI/Menu/UI_Setting_Controller.h"
#include "UI/UIExtender.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/StringUtil.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_MainMenu_Controller);

// The cast gives null for a view of another type, which is why OnInit, OnOpen and PlayMenuSounds
// test view before they read it.
UI_MainMenu_Controller::UI_MainMenu_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                               Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)), view(dynamic_cast<UI_MainMenu_View*>(v)) {}

void UI_MainMenu_Controller::OnInit() {
    menuItemUIList.clear();
    // Without a template no pool is made, and OnOpen then returns before it builds items or plays
    // the sounds.
    if (view && view->菜单项预制体)
        menuItemUIPool = std::make_unique<Ostrel::Utility::SceneObjectPool<UI_MainMenu_Item_View>>(
            view->菜单项预制体, view->主菜单列表, view->对象池);
}

void UI_MainMenu_Controller::OnOpen() {
    if (!view || !menuItemUIPool) return;
    // The items of the last opening go back before the list is cleared, as the list is the record
    // of what is in use. Without this a second opening of a five-entry menu would leave ten items
    // on it.
    for (auto* item : menuItemUIList) menuItemUIPool->BackToPool(item);
    menuItemUIList.clear();
    for (const auto& info : view->菜单信息) {
        // Starts null and the switch has no default, so a kind such as 9 matches no case and
        // reaches the throw below before an item is taken for it.
        void (UI_MainMenu_Controller::*handler)() = nullptr;
        switch (info.type) {
            case EM_MainMenuItemType::NewGame:
                handler = &UI_MainMenu_Controller::OnButtonClick_Start;
                break;
            case EM_MainMenuItemType::LoadSave:
                handler = &UI_MainMenu_Controller::OnButtonClick_Load;
                break;
            case EM_MainMenuItemType::About:
                handler = &UI_MainMenu_Controller::OnButtonClick_About;
                break;
            case EM_MainMenuItemType::GameSetting:
                handler = &UI_MainMenu_Controller::OnButtonClick_Setting;
                break;
            case EM_MainMenuItemType::GameManual:
                handler = &UI_MainMenu_Controller::OnButtonClick_GameManual;
                break;
            case EM_MainMenuItemType::AfterClear:
                handler = &UI_MainMenu_Controller::OnButtonClick_AfterClear;
                break;
            case EM_MainMenuItemType::QuitGame:
                handler = &UI_MainMenu_Controller::OnButtonClick_Quit;
                break;
            case EM_MainMenuItemType::DeleteSave:
                handler = &UI_MainMenu_Controller::OnButtonClick_DeleteSave;
                break;
        }
        if (!handler)
            throw std::out_of_range("UI_MainMenu_Controller : 未知的菜单项类型 " +
                                    std::to_string(int(info.type)));
        auto* item = menuItemUIPool->GetFromPool();
        // A null from the pool skips this entry only. The item is listed before its widgets are
        // tested, so one without a button is still handed back at the next opening.
        if (!item) continue;
        menuItemUIList.push_back(item);
        if (item->菜单项文本) item->菜单项文本->setText(info.text);
        if (!item->菜单项按钮) continue;
        item->菜单项按钮->onClick.RemoveAllListeners();
        // Added ahead of the action so that the click is heard first.
        item->菜单项按钮->onClick.AddListener([this] { UIExtender::PlaySound(view->soundClick); });
        // The handler is copied into the listener because the local variable is gone by the time
        // of the click; this is held as a plain pointer, so the controller must outlive the
        // listener.
        item->菜单项按钮->onClick.AddListener([this, handler] { (this->*handler)(); });
    }
    PlayMenuSounds();
}

void UI_MainMenu_Controller::OnReturn() {
    PlayMenuSounds();
}

void UI_MainMenu_Controller::PlayMenuSounds() {
    if (!view) return;
    if (Global::AUDIO) Global::AUDIO->PlayMusic(view->musicMainMenu);
    UIExtender::PlaySound(view->soundOpenMenu);
}

// Starts at once when there are no saves; otherwise the start waits for the player's OK. The count
// is read after InitSaves, so it reflects what that call set up.
void UI_MainMenu_Controller::OnButtonClick_Start() {
    if (!Global::SAVE || !Global::DATA) return;
    Global::SAVE->InitSaves();
    const int count = Global::SAVE->GetSaveCount();
    if (count <= 0) {
        Global::DATA->StartNewGame();
        return;
    }
    std::string text = NEW_GAME_TEXT;
    // With 3 saves the three characters of the placeholder become "3". The text must keep its {0}:
    // if find misses it, replace throws std::out_of_range.
    text.replace(text.find("{0}"), 3, std::to_string(count));
    if (auto* message = OpenWindow<UI_Message_Controller>(text))
        message->OK = [] {
            // Runs later, when the player confirms, so DATA is tested again; the lambda captures
            // nothing and does not depend on this page.
            if (Global::DATA) Global::DATA->StartNewGame();
        };
}

void UI_MainMenu_Controller::OnButtonClick_Load() {
    // Set before the page opens so that it can read them from its start. Both origin flags are
    // written, so a value left by an earlier load from the map menu cannot stay on.
    if (Global::SAVE) {
        Global::SAVE->operateType = Feature_Save::EM_Operate_Type::Load;
        Global::SAVE->loadFromMapMenu = false;
        Global::SAVE->loadFromMainMenu = true;
    }
    OpenPanel<UI_Load_Controller>();
}

void UI_MainMenu_Controller::OnButtonClick_About() {
    OpenPanel<UI_About_Controller>();
}

void UI_MainMenu_Controller::OnButtonClick_Setting() {
    OpenPanel<UI_Setting_Controller>();
}

void UI_MainMenu_Controller::OnButtonClick_GameManual() {
    OpenPanel<UI_Manual_Controller>();
}

void UI_MainMenu_Controller::OnButtonClick_AfterClear() {
    OpenWindow<UI_Tip_Controller>(std::string(AFTER_CLEAR_TEXT));
}

void UI_MainMenu_Controller::OnButtonClick_Quit() {
    auto* message = OpenWindow<UI_Message_Controller>(std::string(QUIT_TEXT));
    if (view) UIExtender::PlaySound(view->soundClick);
    if (message)
        message->OK = [] {
            // The runtime is asked for only if there is one, since this callback also runs at some
            // later time.
            if (engine::Runtime::HasCurrent()) engine::Runtime::Current().RequestQuit();
        };
}

void UI_MainMenu_Controller::OnButtonClick_DeleteSave() {
    // Opens the same page as loading does; the operate type alone tells the two apart here, and
    // the origin flags keep their values.
    if (Global::SAVE) Global::SAVE->operateType = Feature_Save::EM_Operate_Type::Delete;
    OpenPanel<UI_Load_Controller>();
}

}  // namespace Marovane::Runtime
