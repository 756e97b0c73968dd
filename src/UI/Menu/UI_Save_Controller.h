#pragma once
// The save page: the save slots page by page (the page shared with the load page), writing the
// running game into the chosen slot after a question (overwrite, also over a damaged slot, or store).
// A save from the map or the map menu costs one memory book, paid before the write so the slot
// records the count after it, and is refused at 0 books; one from the preparation page is free. A
// write that fails shows a tip, leaves the slot as it was and gives a paid book back. Closing sends
// SwitchTerrainDisplayInMap true.
#include <string>

#include "UI/Menu/UI_SaveSlots_View.h"
#include "UI/Panel/UIPanelController.h"

namespace Marovane::Runtime {

class UI_Save_View : public UI_SaveSlots_View {
public:
    engine::Text* 记忆之书 = nullptr;
    std::string soundSave;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_Save_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Save_View;
    UI_Save_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                       Ostrel::Utility::ClassId id);

    static constexpr const char* OVERWRITE_QUESTION = "要 <color=green>覆盖</color> 当前存档吗？\n";
    static constexpr const char* STORE_QUESTION = "要存储在当前位置吗？\n";
    static constexpr const char* COST_TEXT = "消耗 1 本记忆之书";
    static constexpr const char* NO_BOOK_TEXT = "记忆之书数量不足!";
    static constexpr const char* WRITE_FAILED_TEXT = "<color=red>存档失败!</color>";

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void Refresh(int page);
    void RefreshUI_Page();
    void RefreshUI_BookCount();
    void RefreshUI_ButtonList();
    void RefreshUI_Button(int saveID, int buttonIndex);
    void ButtonEvent_Save(int saveID);
    // The OK of the question.
    void PaidSave(int saveID, int buttonIndex);
    void FreeSave(int saveID, int buttonIndex);

    UI_Save_View* const view;

private:
    // Writes the slot; false (with the tip) when the write failed.
    bool Write(int saveID, int buttonIndex);
};

}  // namespace Marovane::Runtime
