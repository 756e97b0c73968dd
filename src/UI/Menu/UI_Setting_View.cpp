/*
 * Holds the widgets and images of the settings pages and draws their states, leaving the meaning
 * of each setting to the controllers. Deserialize reads the template values and BindWidgets then
 * looks up the widgets by name, in that order, since the desktop flag decides which ones are
 * bound. A switch entry keeps its own on/off state: a click flips it, redraws it and reports the
 * new value through the handler given to Init.
 */
#include "UI/Menu/UI_Setting_View.h"

#include <nlohmann/json.hpp>

#include "UI/Menu/Mono_Dropdown.h"
#include "UI/UIExtender.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_Setting_Item_View::Deserialize(const nlohmann::json& j) {
    开启时图片 = j.value("开启时图片", std::string());
    关闭时图片 = j.value("关闭时图片", std::string());
}

void UI_Setting_Item_View::BindWidgets() {
    Bind(开关图片, "开关图片");
    Bind(开关文本, "开关文本");
    Bind(开关, "开关");
}

// Copies the two template strings and nothing else. The widget pointers, the state and the handler
// belong to the original, so the copy has to go through BindWidgets and Init itself.
std::shared_ptr<engine::Component> UI_Setting_Item_View::Clone() const {
    auto copy = std::make_shared<UI_Setting_Item_View>();
    copy->开启时图片 = 开启时图片;
    copy->关闭时图片 = 关闭时图片;
    return copy;
}

// Called at each opening of the page, so the old listener is removed first; two of them would flip
// the state twice per click and leave it unchanged. The handler is stored and not called.
void UI_Setting_Item_View::Init(bool status, std::function<void(bool)> onClickEvent) {
    if (开关) {
        开关->onClick.RemoveAllListeners();
        开关->onClick.AddListener([this] { OnButtonClick(); });
    }
    enable = status;
    UpdateRender();
    onClick = std::move(onClickEvent);
}

void UI_Setting_Item_View::OnButtonClick() {
    enable = !enable;
    UpdateRender();
    // Calls a copy of the handler, so it stays alive even if it replaces onClick while running. An
    // entry without a handler still flips and redraws.
    if (auto handler = onClick) handler(enable);
}

void UI_Setting_Item_View::UpdateRender() {
    UIExtender::SetSprite(开关图片, enable ? 开启时图片 : 关闭时图片);
    if (开关文本) 开关文本->setText(enable ? "开启" : "关闭");
}

void UI_Setting_View::Deserialize(const nlohmann::json& j) {
    desktop = j.value("desktop", false);
    选中状态图 = j.value("选中状态图", std::string());
    非选中状态图 = j.value("非选中状态图", std::string());
    soundVolumeTest = j.value("soundVolumeTest", std::string());
    soundON = j.value("soundON", std::string());
    soundOFF = j.value("soundOFF", std::string());
    soundClose = j.value("soundClose", std::string());
}

void UI_Setting_View::BindWidgets() {
    // On a page not marked desktop these five pointers stay null, which is why the code using them
    // checks for null.
    if (desktop) {
        Bind(屏幕分辨率设置, "屏幕分辨率设置");
        Bind(游戏帧率设置, "游戏帧率设置");
        Bind(全屏模式, "全屏模式");
        Bind(无边框窗口模式, "无边框窗口模式");
        Bind(窗口模式, "窗口模式");
    }
    Bind(音乐条, "音乐条");
    Bind(音乐加, "音乐加");
    Bind(音乐减, "音乐减");
    Bind(音效条, "音效条");
    Bind(音效加, "音效加");
    Bind(音效减, "音效减");
    Bind(血条显示开关, "血条显示开关");
    Bind(高速移动开关, "高速移动开关");
    Bind(游戏帧率开关, "游戏帧率开关");
    Bind(快捷结束开关, "快捷结束开关");
    Bind(等级排序开关, "等级排序开关");
    Bind(出击分组开关, "出击分组开关");
    Bind(结束确认开关, "结束确认开关");
    Bind(自动结束开关, "自动结束开关");
    Bind(自动聚焦开关, "自动聚焦开关");
    Bind(关卡剧情开关, "关卡剧情开关");
    Bind(新手教程开关, "新手教程开关");
    Bind(关闭, "关闭");
}

// Mode 3 gives 窗口模式 the selected image and the other two the unselected one. If the chosen mode's
// button is not bound, the method returns early and the others keep their look.
void UI_Setting_View::UpdateButtonSprite(int mode) {
    engine::Button* chosen = mode == 0   ? 全屏模式
                             : mode == 1 ? 无边框窗口模式
                             : mode == 3 ? 窗口模式
                                         : nullptr;
    if (!chosen) return;
    for (engine::Button* b : {全屏模式, 无边框窗口模式, 窗口模式})
        if (b) {
            UIExtender::SetSprite(b->gameObject()->GetComponent<engine::UiImage>(),
                                  b == chosen ? 选中状态图 : 非选中状态图);
            // The pressed face alone is only a shade darker: the chosen mode is also ringed in gold.
            if (engine::GameObject* mark = b->gameObject()->Find("选中标志")) mark->SetActive(b == chosen);
        }
}

}  // namespace Marovane::Runtime
