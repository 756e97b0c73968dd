#pragma once
// The load page: the save slots page by page (the page shared with the save page and kept across
// a restart), loading or deleting the chosen slot by the save feature's operation type. A save
// without a version is refused with a tip; a load from the main menu leaves the main menu below the
// entered screen, one from the map menu first closes the map menu and the map HUD and clears the
// running game. A camp save reopens the preparation page, a level save re-enters the map.
//
// Every slot is checked against the content before anything of the running game changes; a slot
// that names what the content lacks, or a file that cannot be read, is refused with a tip and the
// page stays as it was. An exception out of the entry itself returns the game to the main menu
// with a tip (Feature_Data::AbandonEntry).
#include <string>

#include "UI/Menu/UI_SaveSlots_View.h"
#include "UI/Panel/UIPanelController.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

struct Save;

class UI_Load_View : public UI_SaveSlots_View {
public:
    engine::Text* 窗口标题 = nullptr;
    std::string soundLoad;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_Load_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Load_View;
    UI_Load_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                       Ostrel::Utility::ClassId id);

    static constexpr const char* LOAD_QUESTION = "要 <color=green>读取</color> 当前存档吗？";
    static constexpr const char* DELETE_QUESTION = "要 <color=red>删除</color> 当前存档吗？";
    static constexpr const char* NO_SAVE_TEXT = "没有存档";
    static constexpr const char* OLD_SAVE_TEXT = "旧版本存档已不再支持！";
    static constexpr const char* DELETED_TEXT = "存档已删除！";
    static constexpr const char* DAMAGED_SAVE_TEXT = "存档已损坏, 无法读取！";

    void OnInit() override;
    void OnOpen() override;

    void Refresh(int page);
    void RefreshUI_Page();
    void RefreshUI_ButtonList();
    void ButtonEvent_Load(int saveID);
    void ButtonEvent_None();
    // A slot whose file exists but cannot be read: refused in load mode, deletable in delete mode.
    void ButtonEvent_Damaged(int saveID);
    // Started without a caller that waits (the question's OK).
    engine::Task<void> Load(int saveID);
    engine::Task<void> Delete(int saveID);
    // The entry proper, once the slot is checked: pages closed by where the page was opened from,
    // then the camp or the level entered.
    engine::Task<void> Enter(Save save);

    UI_Load_View* const view;
};

}  // namespace Marovane::Runtime
