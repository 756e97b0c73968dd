#pragma once
// The settings pages' widgets: the on/off switch entry, and the page view with the two volume
// sliders and their step buttons, the eleven switches, the close button and the sounds; the desktop
// page's template adds the resolution and frame-rate lists and the screen-mode buttons (and is
// marked "desktop").
#include <functional>
#include <string>

#include "UI/Panel/UIPanelView.h"

namespace engine {
class Button;
class Slider;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

// One on/off switch: its image, its text ("开启" / "关闭") and its button.
class UI_Setting_Item_View : public Ostrel::UI::UIBaseView {
public:
    std::string 开启时图片;  // sprite addresses
    std::string 关闭时图片;
    engine::UiImage* 开关图片 = nullptr;
    engine::Text* 开关文本 = nullptr;
    engine::Button* 开关 = nullptr;
    std::function<void(bool)> onClick;

    bool Enable() const { return enable; }
    void Enable(bool on) {
        enable = on;
        UpdateRender();
    }

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override;

    // Rebinds the button to OnButtonClick, takes the state and the handler, redraws.
    void Init(bool status, std::function<void(bool)> onClickEvent);
    // Flips the state, redraws, then calls the handler with the new state.
    void OnButtonClick();
    void UpdateRender();

private:
    bool enable = false;
};

class Mono_Dropdown;

class UI_Setting_View : public Ostrel::UI::UIPanelView {
public:
    bool desktop = false;
    Mono_Dropdown* 屏幕分辨率设置 = nullptr;
    Mono_Dropdown* 游戏帧率设置 = nullptr;
    engine::Button* 全屏模式 = nullptr;
    engine::Button* 无边框窗口模式 = nullptr;
    engine::Button* 窗口模式 = nullptr;
    std::string 选中状态图;
    std::string 非选中状态图;
    engine::Slider* 音乐条 = nullptr;
    engine::Button* 音乐加 = nullptr;
    engine::Button* 音乐减 = nullptr;
    engine::Slider* 音效条 = nullptr;
    engine::Button* 音效加 = nullptr;
    engine::Button* 音效减 = nullptr;
    UI_Setting_Item_View* 血条显示开关 = nullptr;
    UI_Setting_Item_View* 高速移动开关 = nullptr;
    UI_Setting_Item_View* 游戏帧率开关 = nullptr;
    UI_Setting_Item_View* 快捷结束开关 = nullptr;
    UI_Setting_Item_View* 等级排序开关 = nullptr;
    UI_Setting_Item_View* 出击分组开关 = nullptr;
    UI_Setting_Item_View* 结束确认开关 = nullptr;
    UI_Setting_Item_View* 自动结束开关 = nullptr;
    UI_Setting_Item_View* 自动聚焦开关 = nullptr;
    UI_Setting_Item_View* 关卡剧情开关 = nullptr;
    UI_Setting_Item_View* 新手教程开关 = nullptr;
    engine::Button* 关闭 = nullptr;
    std::string soundVolumeTest;
    std::string soundON;
    std::string soundOFF;
    std::string soundClose;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
    // The mode's button shows the selected image, the other two the unselected one (0 exclusive
    // full screen, 1 full-screen window, 3 windowed; any other mode changes nothing).
    void UpdateButtonSprite(int fullScreenMode);
};

}  // namespace Marovane::Runtime
