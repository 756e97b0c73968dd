/*
 * Reads the two sound names, leaving a name empty when its key is absent, and binds the text and
 * buttons by name.
 */
#include "UI/Window/UI_Message_View.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

void UI_Message_View::Deserialize(const nlohmann::json& j) {
    soundOk = j.value("soundOk", std::string());
    soundCancel = j.value("soundCancel", std::string());
}

void UI_Message_View::BindWidgets() {
    Bind(弹窗文本, "弹窗文本");
    Bind(确定, "确定");
    Bind(取消, "取消");
}

}  // namespace Marovane::Runtime
