#pragma once
// The widgets the load and save pages share: the close and page buttons, the page number, and the
// sixteen slot entries of a page (title, date and button each, bound as "存档名称1".."存档名称16",
// "存档日期1".., "存档按钮1"..), with the page-turn and close sounds.
#include <functional>
#include <string>
#include <vector>

#include "UI/Panel/UIPanelView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

class UI_SaveSlots_View : public Ostrel::UI::UIPanelView {
public:
    engine::Button* 关闭 = nullptr;
    engine::Button* 向左翻页 = nullptr;
    engine::Button* 向右翻页 = nullptr;
    engine::Text* 页数 = nullptr;
    std::vector<engine::Text*> 存档名称;
    std::vector<engine::Text*> 存档日期;
    std::vector<engine::Button*> 存档按钮;
    std::string soundSwitch;
    std::string soundClose;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;

    // The slot of entry index on the page (both from their first: page 1, entry 0 is slot 1).
    static int SlotOf(int page, int index);
    // "第 {0} / {1} 页" with the page and the last page.
    void ShowPage(int page, int lastPage);
    // The page turns: binds the three buttons, each after removing its listeners; the turns clamp.
    void BindPaging(std::function<void()> close, std::function<void(int)> refresh);
};

}  // namespace Marovane::Runtime
