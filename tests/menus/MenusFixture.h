#pragma once
// The whole game, headless and in process, on the real content with a fresh data folder, stepped
// until the opening window is up; taps go through the scripted input (the events an --input-script
// gives). Helpers reach the opening, the main menu and its items, and the open windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Launch/GameApp.h"
#include "UI/Menu/UI_MainMenu_Controller.h"
#include "UI/Menu/UI_OpenAnime_Controller.h"
#include "UI/Menu/UI_Save_Controller.h"
#include "UI/Screen/ScreenUtil.h"
#include "UI/Window/UIWindowManager.h"
#include "UI/Window/UI_Message_Controller.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace menus_tests {

using namespace Marovane::Runtime;

class MenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Global::Clear();
        GameOptions o;
        o.headless = true;
        o.contentDir = testing_support::ContentDir();
        o.dataDir = testing_support::TempDir("menus");
        PrepareRuntime(e.rt(), o);
        LoadStartupScene(e.rt());
        driver = std::make_unique<engine::InputDriver>(e.rt());
        ASSERT_TRUE(
            driver->StepUntil([this] { return WindowOpen<UI_OpenAnime_Controller>(); }, 900).satisfied);
    }
    void TearDown() override {
        driver.reset();
        Ostrel::UI::ScreenUtil::Reset();
        Global::Clear();
    }

    Ostrel::UI::UIWindowManager& Windows() { return Global::UI->UI->Window(); }
    Ostrel::UI::UIPanelManager& Pages() { return Global::UI->UI->Panel(); }
    template <class T>
    bool WindowOpen() {
        return Global::UI && Global::UI->UI &&
               Windows().IsOpen(Ostrel::UI::UIControllerRegistry::Window<T>());
    }
    // The window's controller (made on first open; the manager keeps it).
    template <class T>
    T* Window() {
        return Windows().Preload<T>();
    }
    template <class T>
    T* Page() {
        return dynamic_cast<T*>(Pages().current());
    }
    // The save page opened as from the map or from the camp's preparation page.
    UI_Save_Controller* OpenSave(bool fromMap) {
        Global::SAVE->operateType = Feature_Save::EM_Operate_Type::Save;
        Global::SAVE->saveFromMap = fromMap;
        Global::SAVE->saveFromMapMenu = false;
        Global::SAVE->saveFromPrepare = !fromMap;
        return Pages().Open<UI_Save_Controller>();
    }
    // The question of the message window.
    std::string Question() { return Window<UI_Message_Controller>()->messageView->弹窗文本->text; }
    void Tap() {
        driver->Tap(960, 540);
        driver->Step();
    }
    // Two taps on the opening: the main menu is current afterwards.
    UI_MainMenu_Controller* ToMainMenu() {
        Tap();
        driver->Step();
        Tap();
        driver->Step();
        return Page<UI_MainMenu_Controller>();
    }
    // Presses the main-menu item with the text.
    static void Press(UI_MainMenu_Controller& menu, const std::string& text) {
        for (auto* item : menu.menuItemUIList)
            if (item->菜单项文本->text == text) return item->菜单项按钮->onClick.Invoke();
        ADD_FAILURE() << "no item " << text;
    }
    static std::string State() {
        auto* s = Global::OPERATE ? Global::OPERATE->FSM.CurrentState : nullptr;
        return s && s->hasEnter ? s->ID.shortName : std::string();
    }

    testing_support::HeadlessEngine e;
    std::unique_ptr<engine::InputDriver> driver;
};

}  // namespace menus_tests
