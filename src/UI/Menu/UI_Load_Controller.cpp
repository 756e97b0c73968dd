/*
 * Shows the save slots page by page and loads or deletes the chosen one. Opening and paging both
 * go through Refresh, which sets the page and redraws the slots, giving each button a handler for
 * a readable, an unreadable or an empty slot. A confirmed question starts Load or Delete as a
 * coroutine that nobody awaits. Load checks a copy of the save and hands it to Enter, which closes
 * pages by where the load began and then enters the camp or the level.
 */
#include "UI/Menu/UI_Load_Controller.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "Data/Save/Save.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Level.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Save.h"
#include "Feature/Global.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Panel/UIPanelManager.h"
#include "UI/UIExtender.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Load_Controller);

void UI_Load_View::Deserialize(const nlohmann::json& j) {
    UI_SaveSlots_View::Deserialize(j);
    soundLoad = j.value("soundLoad", std::string());
}

void UI_Load_View::BindWidgets() {
    UI_SaveSlots_View::BindWidgets();
    Bind(窗口标题, "窗口标题");
}

UI_Load_Controller::UI_Load_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                       Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)), view(dynamic_cast<UI_Load_View*>(v)) {}

void UI_Load_Controller::OnInit() {
    if (view) view->BindPaging([this] { Close(); }, [this](int page) { Refresh(page); });
}

void UI_Load_Controller::OnOpen() {
    if (!view || !Global::SAVE) return;
    if (view->窗口标题) {
        // Under any other operation type the title keeps the text it had.
        if (Global::SAVE->operateType == Feature_Save::EM_Operate_Type::Load)
            view->窗口标题->setText("读取存档");
        if (Global::SAVE->operateType == Feature_Save::EM_Operate_Type::Delete)
            view->窗口标题->setText("删除存档");
    }
    Refresh(Global::SAVE->CurrentPage());
}

void UI_Load_Controller::Refresh(int page) {
    // Set first, because both redraw steps read the page back from the save feature instead of
    // taking it as an argument.
    Global::SAVE->CurrentPage(page);
    Global::SAVE->InitSaves();
    RefreshUI_Page();
    RefreshUI_ButtonList();
}

void UI_Load_Controller::RefreshUI_Page() {
    view->ShowPage(Global::SAVE->CurrentPage(), SO_Config::CONFIG->SAVE_PAGE_MAX);
}

void UI_Load_Controller::RefreshUI_ButtonList() {
    const int page = Global::SAVE->CurrentPage();
    for (size_t i = 0; i < view->存档名称.size(); ++i) {
        const int slot = UI_SaveSlots_View::SlotOf(page, int(i));
        const Save* save = Global::SAVE->Saves().Find(slot);
        if (view->存档名称[i])
            view->存档名称[i]->setText(save ? Feature_Save::GetSaveTitle(save)
                                            : Global::SAVE->GetSlotTitle(slot));
        if (view->存档日期[i]) view->存档日期[i]->setText(save ? save->date : std::string());
        auto* button = view->存档按钮[i];
        if (!button) continue;
        // The same buttons serve every page; without this a click would also act on the slots
        // shown before.
        button->onClick.RemoveAllListeners();
        if (save)
            button->onClick.AddListener([this, slot] { ButtonEvent_Load(slot); });
        else if (Global::SAVE->UnreadableSaves().count(slot))
            button->onClick.AddListener([this, slot] { ButtonEvent_Damaged(slot); });
        else
            button->onClick.AddListener([this] { ButtonEvent_None(); });
    }
}

void UI_Load_Controller::ButtonEvent_Load(int saveID) {
    const auto type = Global::SAVE->operateType;
    if (type != Feature_Save::EM_Operate_Type::Load && type != Feature_Save::EM_Operate_Type::Delete) return;
    // Fixed when the question opens and captured by its OK, so the answer carries out what was
    // asked even if operateType changes meanwhile.
    const bool load = type == Feature_Save::EM_Operate_Type::Load;
    UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
    if (auto* question =
            OpenWindow<UI_Message_Controller>(std::string(load ? LOAD_QUESTION : DELETE_QUESTION)))
        question->OK = [this, saveID, load] { load ? Load(saveID).Forget() : Delete(saveID).Forget(); };
}

void UI_Load_Controller::ButtonEvent_Damaged(int saveID) {
    // A file that cannot be read is never loaded, but it can be deleted.
    if (Global::SAVE->operateType == Feature_Save::EM_Operate_Type::Delete) return ButtonEvent_Load(saveID);
    if (Global::SAVE->operateType != Feature_Save::EM_Operate_Type::Load) return;
    UIExtender::PlaySound(SO_Config::CONFIG->soundTipWindow);
    OpenWindow<UI_Tip_Controller>(std::string(DAMAGED_SAVE_TEXT));
}

void UI_Load_Controller::ButtonEvent_None() {
    UIExtender::PlaySound(SO_Config::CONFIG->soundTipWindow);
    OpenWindow<UI_Tip_Controller>(std::string(NO_SAVE_TEXT));
}

engine::Task<void> UI_Load_Controller::Load(int saveID) {
    // Time has passed since the click, so the slot may have no save by now; the load then ends
    // without a message.
    const Save* found = Global::SAVE->Saves().Find(saveID);
    if (!found) co_return;
    // A copy, because the pointer leads into the save feature's own collection while the work
    // below runs across awaits.
    const Save save = *found;
    // Checked before anything of the running game changes: a refused slot leaves the page as it was.
    std::string reason;
    if (!Feature_Save::CheckSave(save, reason)) {
        UIExtender::PlaySound(view->soundClose);
        // An empty version marks a save as too old; a save that has a version but fails the check
        // is reported as damaged.
        const char* text = save.version.empty() ? OLD_SAVE_TEXT : DAMAGED_SAVE_TEXT;
        if (auto* tip = OpenWindow<UI_Tip_Controller>(std::string(text))) co_await tip->AsyncWaitClick();
        co_return;
    }
    // Since nobody awaits Load, an exception from the entry is kept here and passed on after the
    // handler. That last step uses only locals and globals, not the page, which Enter may already
    // have closed.
    std::exception_ptr failed;
    try {
        co_await Enter(save);
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed && Global::DATA) Global::DATA->AbandonEntry("读取存档 " + std::to_string(saveID), failed);
}

engine::Task<void> UI_Load_Controller::Enter(Save save) {
    UIExtender::PlaySound(view->soundLoad);
    auto* bar = OpenWindow<UI_LoadingBar_Controller>();
    // Taken into a local first, because the closes below include this page and the later ones
    // should not go through its members.
    Ostrel::UI::UIPanelManager* pages = manager;
    if (Global::SAVE->loadFromMainMenu) {
        CloseNotReturn();
    } else if (Global::SAVE->loadFromMapMenu) {
        // Three pages go, topmost first: this one, the map menu and the map HUD. The running game
        // is reset only after that, and before the save is entered.
        pages->Close();
        pages->Close();
        pages->CloseNotReturn();
        Global::SAVE->ResetGame();
    }
    // Turn 0 means a camp save, entered without an await; any other turn is a save within a level
    // and rebuilds the map.
    if (save.turnID == 0) {
        Global::DATA->EnterPrepareBySave(save);
        if (bar) bar->Close();
        co_return;
    }
    co_await Global::DATA->EnterMapBySave(save);
    // The features are tested again after the await, as they may have gone while the map was being
    // entered.
    if (!Global::DATA || !Global::AUDIO) co_return;
    // Music starts only for a level that is found and names a track; otherwise nothing is changed
    // here.
    if (auto level = SO_Level::DB().Find(Global::DATA->CurrentLevelID);
        level && *level && !(*level)->地图背景乐_玩家.empty())
        Global::AUDIO->PlayMusic((*level)->地图背景乐_玩家);
    if (bar) bar->Close();
}

engine::Task<void> UI_Load_Controller::Delete(int saveID) {
    UIExtender::PlaySound(view->soundLoad);
    Global::SAVE->Delete(saveID);
    // Redraws the same page before the tip opens, so the deleted slot already has its new title
    // and handler behind it.
    Refresh(Global::SAVE->CurrentPage());
    if (auto* tip = OpenWindow<UI_Tip_Controller>(std::string(DELETED_TEXT))) co_await tip->AsyncWaitClick();
}

}  // namespace Marovane::Runtime
