/*
 * Draws one page of save slots and turns a click on a slot into a write of the running game.
 * Opening the page or turning it goes through Refresh, which stores the page number in
 * Global::SAVE, reloads the saves and then redraws the page number, book count and slot buttons
 * from that shared state. A click passes through ButtonEvent_Save, where the flags in Global::SAVE
 * choose the question and the price, then through the OK callback to PaidSave or FreeSave, and
 * both end in Write. Slot numbers identify saves across all pages, while button indices count from
 * 0 within the shown page.
 */
#include "UI/Menu/UI_Save_Controller.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "DataBase/SO_Config.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Save.h"
#include "Feature/Global.h"
#include "UI/UIExtender.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Save_Controller);

// A missing soundSave key gives an empty string, but a value of another type makes the JSON
// library throw.
void UI_Save_View::Deserialize(const nlohmann::json& j) {
    UI_SaveSlots_View::Deserialize(j);
    soundSave = j.value("soundSave", std::string());
}

void UI_Save_View::BindWidgets() {
    UI_SaveSlots_View::BindWidgets();
    Bind(记忆之书, "记忆之书");
}

// The cast leaves view null when the manager passes another kind of view; OnInit and OnOpen check
// for that before using it.
UI_Save_Controller::UI_Save_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                       Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)), view(dynamic_cast<UI_Save_View*>(v)) {}

void UI_Save_Controller::OnInit() {
    if (view) view->BindPaging([this] { Close(); }, [this](int page) { Refresh(page); });
}

void UI_Save_Controller::OnOpen() {
    if (view && Global::SAVE) Refresh(Global::SAVE->CurrentPage());
}

void UI_Save_Controller::OnClose() {
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchTerrainDisplayInMap, true);
}

// Needs both view and Global::SAVE, as the redraw steps use them unchecked. The page number has to
// be stored first because those steps read it back from Global::SAVE instead of taking it as an
// argument.
void UI_Save_Controller::Refresh(int page) {
    Global::SAVE->CurrentPage(page);
    Global::SAVE->InitSaves();
    RefreshUI_Page();
    RefreshUI_BookCount();
    RefreshUI_ButtonList();
}

void UI_Save_Controller::RefreshUI_Page() {
    view->ShowPage(Global::SAVE->CurrentPage(), SO_Config::CONFIG->SAVE_PAGE_MAX);
}

void UI_Save_Controller::RefreshUI_BookCount() {
    if (view->记忆之书 && Global::DATA) view->记忆之书->setText(std::to_string(Global::DATA->SaveBook));
}

void UI_Save_Controller::RefreshUI_ButtonList() {
    const int page = Global::SAVE->CurrentPage();
    for (size_t i = 0; i < view->存档按钮.size(); ++i) {
        // The slot depends on the page, so the listeners are rebuilt at each refresh.
        const int slot = UI_SaveSlots_View::SlotOf(page, int(i));
        RefreshUI_Button(slot, int(i));
        if (auto* button = view->存档按钮[i]) {
            // Without this, a button would keep its listeners from earlier pages and one click
            // would ask about several slots. The new listener captures slot by value, so it stays
            // tied to the slot drawn here.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, slot] { ButtonEvent_Save(slot); });
        }
    }
}

// Also called by Write to redraw a single slot. A slot without a readable save gets the title
// built from its number and an empty date, which clears what another page left on the button.
void UI_Save_Controller::RefreshUI_Button(int saveID, int buttonIndex) {
    if (buttonIndex < 0 || buttonIndex >= int(view->存档名称.size())) return;
    const Save* save = Global::SAVE->Saves().Find(saveID);
    if (auto* title = view->存档名称[buttonIndex])
        title->setText(save ? Feature_Save::GetSaveTitle(save) : Global::SAVE->GetSlotTitle(saveID));
    if (auto* date = view->存档日期[buttonIndex]) date->setText(save ? save->date : std::string());
}

void UI_Save_Controller::ButtonEvent_Save(int saveID) {
    // Turns the slot number back into an index on the current page, with pages counted from 1. If
    // a page held 10 slots, slot 13 on page 2 would give 13 - 20 + 10 - 1 = 2, the third button.
    const int buttonIndex =
        saveID - Global::SAVE_PER_PAGE * Global::SAVE->CurrentPage() + Global::SAVE_PER_PAGE - 1;
    // A damaged slot holds a save too: the player is told that its file is replaced.
    const bool hasSave = Global::SAVE->Saves().Find(saveID) != nullptr ||
                         Global::SAVE->UnreadableSaves().count(saveID) != 0;
    UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
    std::string question = hasSave ? OVERWRITE_QUESTION : STORE_QUESTION;
    // The map flags are tested first, so a save costs a book even if the preparation flag is set
    // too. With none of the three flags set, the click plays the sound and asks nothing.
    if (Global::SAVE->saveFromMap || Global::SAVE->saveFromMapMenu) {
        if (auto* message = OpenWindow<UI_Message_Controller>(question + COST_TEXT))
            message->OK = [this, saveID, buttonIndex] { PaidSave(saveID, buttonIndex); };
    } else if (Global::SAVE->saveFromPrepare) {
        if (auto* message = OpenWindow<UI_Message_Controller>(question))
            message->OK = [this, saveID, buttonIndex] { FreeSave(saveID, buttonIndex); };
    }
}

// With 3 books, the count is 2 while the slot is written, and a failed write brings it back to 3.
// The check runs after the player's OK, so the question also appears at 0 books.
void UI_Save_Controller::PaidSave(int saveID, int buttonIndex) {
    if (Global::DATA->SaveBook <= 0) {
        OpenWindow<UI_Tip_Controller>(std::string(NO_BOOK_TEXT));
        return;
    }
    UIExtender::PlaySound(view->soundSave);
    Global::DATA->SaveBook -= 1;
    if (!Write(saveID, buttonIndex)) {
        Global::DATA->SaveBook += 1;
        RefreshUI_BookCount();
    }
}

void UI_Save_Controller::FreeSave(int saveID, int buttonIndex) {
    UIExtender::PlaySound(view->soundSave);
    Write(saveID, buttonIndex);
}

// Turns an exception from SaveByID into a logged error, a tip and false, which PaidSave relies on
// to return the book. Exceptions not derived from std::exception pass through, and the book is
// then not returned.
bool UI_Save_Controller::Write(int saveID, int buttonIndex) {
    try {
        Global::SAVE->SaveByID(saveID);
    } catch (const std::exception& e) {
        Ostrel::Utility::DebugUtil::LogError(std::string("UI_Save_Controller : 存档失败! ") + e.what(),
                                             Ostrel::Utility::DebugUtil::红);
        OpenWindow<UI_Tip_Controller>(std::string(WRITE_FAILED_TEXT));
        return false;
    }
    // After a successful write just the book count and the one slot are redrawn; the page and the
    // button listeners stay as they are.
    RefreshUI_BookCount();
    RefreshUI_Button(saveID, buttonIndex);
    return true;
}

}  // namespace Marovane::Runtime
