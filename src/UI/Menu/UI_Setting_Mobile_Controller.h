#pragma once
// The phone settings page: the music and sound volumes (sliders and steps of 10, clamped to 0..100,
// rounded half to even into whole percents) and the eleven on/off switches, each changing its
// setting at once with its live effect; eight of them send RefreshMenuName (safely: skipped
// outside a level) so that the map HUD can retitle its buttons. Each opening reloads the widgets
// from the settings record; the close writes the settings file, and a failed write shows a tip.
#include "Data/Save/Setting.h"
#include "UI/Menu/UI_Setting_View.h"
#include "UI/Panel/UIPanelController.h"

namespace Marovane::Runtime {

class UI_Setting_Mobile_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Setting_View;
    static constexpr const char* WRITE_FAILED_TEXT = "<color=red>设置保存失败!</color>";

    UI_Setting_Mobile_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                                 Ostrel::Utility::ClassId id);

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void OnButtonClick_MusicUp();
    void OnButtonClick_MusicDown();
    void OnButtonClick_SoundUp();
    void OnButtonClick_SoundDown();

    void 血条显示开关(bool enable);
    void 高速移动开关(bool enable);
    void 游戏帧率开关(bool enable);
    void 快捷结束开关(bool enable);
    void 等级排序开关(bool enable);
    void 出击分组开关(bool enable);
    void 结束确认开关(bool enable);
    void 自动结束开关(bool enable);
    void 自动聚焦开关(bool enable);
    void 关卡剧情开关(bool enable);
    void 新手教程开关(bool enable);

    UI_Setting_View* const view;

protected:
    // After the field and its live effect: the on or off sound, then RefreshMenuName when asked.
    void Switch(bool enable, bool refreshMenuName);
};

}  // namespace Marovane::Runtime
