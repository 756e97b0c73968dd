/*
 * Fills the about page once and later fits its scrolled area to the log text. OnInit sets the
 * texts and starts sinceInit at 0; OnUpdate adds up frame time until the delay has passed, sets
 * the height and leaves sinceInit negative, which turns later updates into an early return.
 */
#include "UI/Menu/UI_About_Controller.h"

#include <nlohmann/json.hpp>

#include "DataBase/SO_Config.h"
#include "UI/UIExtender.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_About_Controller);

void UI_About_View::Deserialize(const nlohmann::json& j) {
    heightExtender = j.value("heightExtender", 0);
    updateLog = j.value("updateLog", std::string());
    soundClose = j.value("soundClose", std::string());
}

void UI_About_View::BindWidgets() {
    Bind(关闭, "关闭");
    Bind(尺寸内容, "尺寸内容");
    Bind(尺寸日志, "日志详情");  // the log text's own area, fitted to the text
    Bind(版本号, "版本号");
    Bind(日志详情, "日志详情");
}

UI_About_Controller::UI_About_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                         Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)), view(dynamic_cast<UI_About_View*>(v)) {}

void UI_About_Controller::OnInit() {
    if (!view) return;
    if (view->关闭) {
        view->关闭->onClick.RemoveAllListeners();
        view->关闭->onClick.AddListener([this] { Close(); });
    }
    if (view->日志详情) view->日志详情->setText(view->updateLog);
    if (view->版本号 && SO_Config::CONFIG) view->版本号->setText(SO_Config::CONFIG->APP_VERSION);
    sinceInit = 0;
}

void UI_About_Controller::OnUpdate() {
    if (sinceInit < 0 || !engine::Runtime::HasCurrent()) return;
    sinceInit += engine::Runtime::Current().time().deltaTime();
    if (sinceInit < FIT_DELAY_SECONDS) return;
    // Marked as done before the widgets are checked, so the fit is tried once and not repeated
    // when one is absent.
    sinceInit = -1;
    if (view && view->尺寸内容 && view->尺寸日志) {
        auto size = view->尺寸内容->sizeDelta();
        // Only the height changes: a log 1200 high with a heightExtender of 40 gives 1240.
        size.y = view->尺寸日志->rect().height + float(view->heightExtender);
        view->尺寸内容->SetSizeDelta(size);
    }
}

void UI_About_Controller::OnClose() {
    if (view) UIExtender::PlaySound(view->soundClose);
}

}  // namespace Marovane::Runtime
