#pragma once
// The about page: the game's version and its update log (carried in the page's template) in a
// scrolling area. The content is filled once, at the first opening; half a second later, when the
// log has been laid out, the scrolled area's height becomes the log's height plus heightExtender.
#include <string>

#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

class UI_About_View : public Ostrel::UI::UIPanelView {
public:
    int heightExtender = 0;
    engine::Button* 关闭 = nullptr;
    engine::RectTransform* 尺寸内容 = nullptr;
    engine::RectTransform* 尺寸日志 = nullptr;
    engine::Text* 版本号 = nullptr;
    engine::Text* 日志详情 = nullptr;
    std::string updateLog;
    std::string soundClose;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_About_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_About_View;
    UI_About_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                        Ostrel::Utility::ClassId id);

    static constexpr float FIT_DELAY_SECONDS = 0.5f;

    void OnInit() override;
    void OnUpdate() override;
    void OnClose() override;

    UI_About_View* const view;
    // Game seconds since the first opening until the fit; negative once fitted.
    float sinceInit = -1;
};

}  // namespace Marovane::Runtime
