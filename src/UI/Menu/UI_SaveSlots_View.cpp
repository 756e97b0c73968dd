/*
 * Binds the slot widgets of a page and turns its buttons into calls of the owner's callbacks. The
 * view keeps no page number: it reads the current one from Global::SAVE at each turn and passes
 * the new one to refresh.
 */
#include "UI/Menu/UI_SaveSlots_View.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "DataBase/SO_Config.h"
#include "Feature/Feature_Save.h"
#include "Feature/Global.h"
#include "UI/UIExtender.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

void UI_SaveSlots_View::Deserialize(const nlohmann::json& j) {
    soundSwitch = j.value("soundSwitch", std::string());
    soundClose = j.value("soundClose", std::string());
}

void UI_SaveSlots_View::BindWidgets() {
    Bind(关闭, "关闭");
    Bind(向左翻页, "向左翻页");
    Bind(向右翻页, "向右翻页");
    Bind(页数, "页数");
    // The lists get their full size first because the loop binds into their elements; null marks a
    // widget not yet bound.
    存档名称.assign(Global::SAVE_PER_PAGE, nullptr);
    存档日期.assign(Global::SAVE_PER_PAGE, nullptr);
    存档按钮.assign(Global::SAVE_PER_PAGE, nullptr);
    for (int i = 0; i < Global::SAVE_PER_PAGE; ++i) {
        // Object names count from 1 while the lists count from 0, so index 0 binds the name ending
        // in 1.
        const std::string n = std::to_string(i + 1);
        Bind(存档名称[i], "存档名称" + n);
        Bind(存档日期[i], "存档日期" + n);
        Bind(存档按钮[i], "存档按钮" + n);
    }
}

// With sixteen slots a page, page 2 and index 3 give 16 + 3 + 1 = slot 20.
int UI_SaveSlots_View::SlotOf(int page, int index) {
    return (page - 1) * Global::SAVE_PER_PAGE + index + 1;
}

void UI_SaveSlots_View::ShowPage(int page, int lastPage) {
    if (页数) 页数->setText("第 " + std::to_string(page) + " / " + std::to_string(lastPage) + " 页");
}

// The callbacks are copied into the listeners, so they outlive this call; whatever they capture
// must live as long as the buttons use them.
void UI_SaveSlots_View::BindPaging(std::function<void()> close, std::function<void(int)> refresh) {
    auto bind = [](engine::Button* b, std::function<void()> action) {
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    };
    bind(关闭, [this, close] {
        UIExtender::PlaySound(soundClose);
        close();
    });
    // On page 1 the result stays 1, and refresh still runs for that same page.
    bind(向左翻页, [this, refresh] {
        UIExtender::PlaySound(soundSwitch);
        refresh(std::max(Global::SAVE->CurrentPage() - 1, 1));
    });
    // Clamped the other way: from the last page the result is SAVE_PAGE_MAX again.
    bind(向右翻页, [this, refresh] {
        UIExtender::PlaySound(soundSwitch);
        refresh(std::min(Global::SAVE->CurrentPage() + 1, SO_Config::CONFIG->SAVE_PAGE_MAX));
    });
}

}  // namespace Marovane::Runtime
