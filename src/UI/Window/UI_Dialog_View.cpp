/*
 * Reads the close sound and looks up the window's widgets by name for the controller, which checks
 * them for null before use.
 */
#include "UI/Window/UI_Dialog_View.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTypewriter.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_Dialog_View::Deserialize(const nlohmann::json& j) {
    soundClick = j.value("soundClick", std::string());
}

void UI_Dialog_View::BindWidgets() {
    Bind(左侧人物, "左侧人物");
    Bind(中间人物, "中间人物");
    Bind(右侧人物, "右侧人物");
    BindObject(左对话框, "左对话框");
    Bind(左对话框人物名称, "左对话框人物名称");
    BindObject(右对话框, "右对话框");
    Bind(右对话框人物名称, "右对话框人物名称");
    // Looked up as 对话文本, unlike the other widgets here, whose names equal their fields.
    Bind(对话文本动画播放器, "对话文本");
    BindObject(等待点击, "等待点击");
    Bind(关闭, "关闭");
}

}  // namespace Marovane::Runtime
