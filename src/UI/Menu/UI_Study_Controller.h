#pragma once
// The tutorial window: pages of text with a picture on a plain-colour background, paged with the
// previous and next buttons (each made non-interactable at its end) and closed with the close
// button. Opened with a list of StudyData by the level events' tutorial action, which waits on
// AsyncWaitClick until the player closes it. Opening hides the map's terrain panel.
#include <string>
#include <vector>

#include "Data/Color.h"
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"
#include "UI/Window/WindowFlag.h"
#include "engine/async/Task.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

// One tutorial page.
struct StudyData {
    bool changeColor = false;
    Color backColor{};
    std::string sprite;  // sprite address
    std::string description;
};

class UI_Study_View : public Ostrel::UI::UIWindowView {
public:
    engine::Button* 关闭 = nullptr;
    engine::Button* 上一页 = nullptr;
    engine::Button* 下一页 = nullptr;
    engine::Text* 教学描述 = nullptr;
    engine::UiImage* 教学图例 = nullptr;
    engine::UiImage* 纯色背景 = nullptr;
    std::string soundClose;
    std::string soundClick;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_Study_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_Study_View;
    UI_Study_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);

    void OnInit(const std::any& displayContent) override;
    // Content: std::vector<StudyData>; anything else keeps the pages shown.
    void OnOpen(const std::any& displayContent) override;
    void OnClose() override;

    void Previous();
    void Next();
    void SwitchDisplay();
    // Completes once the window has closed.
    engine::Task<void> AsyncWaitClick();

    int currentIndex = 0;
    Color defaultColor{};
    std::vector<StudyData> studyDataList;
    UI_Study_View* const view;

private:
    Ostrel::UI::WindowFlag opened_;
};

}  // namespace Marovane::Runtime
