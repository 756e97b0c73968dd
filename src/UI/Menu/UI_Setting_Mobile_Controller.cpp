/*
 * Edits the settings record in Global::SETTING directly from the sliders, step buttons and
 * switches, and passes changes on to the running features. OnInit wires the volume and close
 * widgets once, while OnOpen loads the record into the widgets and gives each switch its handler.
 * A handler stores the value first, then updates the feature concerned, then plays a sound and may
 * send a message. Changes stay in memory until OnClose calls Apply. The desktop page derives from
 * this class and reuses all of it.
 */
#include "UI/Menu/UI_Setting_Mobile_Controller.h"

#include <algorithm>
#include <cmath>

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/UIExtender.h"
#include "UI/UISystem.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Setting_Mobile_Controller);

namespace {
// Replaces the button's listeners instead of adding to them, so a repeated OnInit does not run an
// action twice per click. A null button is skipped.
void Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}
// Whole percent, halves to even.
int32_t Percent(float volume) {
    // With the default rounding mode, 42.5 becomes 42 and 43.5 becomes 44.
    return int32_t(std::nearbyint(volume));
}
}  // namespace

UI_Setting_Mobile_Controller::UI_Setting_Mobile_Controller(Ostrel::UI::UIBaseManager* m,
                                                           Ostrel::UI::UIBaseView* v,
                                                           Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)), view(dynamic_cast<UI_Setting_View*>(v)) {}

// The switches are not wired here, because their handlers are handed over in OnOpen together with
// their states.
void UI_Setting_Mobile_Controller::OnInit() {
    if (!view) return;
    if (view->音乐条) {
        view->音乐条->onValueChanged.RemoveAllListeners();
        view->音乐条->onValueChanged.AddListener([this](float v) { SetMusicVolume(v); });
    }
    if (view->音效条) {
        view->音效条->onValueChanged.RemoveAllListeners();
        view->音效条->onValueChanged.AddListener([this](float v) { SetSoundVolume(v); });
    }
    Bind(view->音乐加, [this] { OnButtonClick_MusicUp(); });
    Bind(view->音乐减, [this] { OnButtonClick_MusicDown(); });
    Bind(view->音效加, [this] { OnButtonClick_SoundUp(); });
    Bind(view->音效减, [this] { OnButtonClick_SoundDown(); });
    Bind(view->关闭, [this] { Close(); });
}

void UI_Setting_Mobile_Controller::OnOpen() {
    if (!view || !Global::SETTING) return;
    const Setting& s = Global::SETTING->SetData();
    // The record is held by reference and the slider listeners write into it, so both volumes are
    // copied out before either slider is moved.
    const float music = float(s.音乐音量), sound = float(s.音效音量);
    if (view->音乐条) view->音乐条->setValue(music);
    if (view->音效条) view->音效条->setValue(sound);
    using C = UI_Setting_Mobile_Controller;
    // Paired by position with the states array below: the third entry, 游戏帧率开关, takes its state
    // from s.游戏帧率. A new switch must go into both tables at the same place, or the switches after
    // it show one setting and change another.
    const std::pair<UI_Setting_Item_View*, void (C::*)(bool)> switches[] = {
        {view->血条显示开关, &C::血条显示开关}, {view->高速移动开关, &C::高速移动开关},
        {view->游戏帧率开关, &C::游戏帧率开关}, {view->快捷结束开关, &C::快捷结束开关},
        {view->等级排序开关, &C::等级排序开关}, {view->出击分组开关, &C::出击分组开关},
        {view->结束确认开关, &C::结束确认开关}, {view->自动结束开关, &C::自动结束开关},
        {view->自动聚焦开关, &C::自动聚焦开关}, {view->关卡剧情开关, &C::关卡剧情开关},
        {view->新手教程开关, &C::新手教程开关}};
    const bool states[] = {s.角色血条, s.高速移动, s.游戏帧率, s.快捷结束, s.等级排序, s.出击分组,
                           s.结束确认, s.自动结束, s.自动聚焦, s.关卡剧情, s.新手教程};
    for (size_t i = 0; i < std::size(switches); ++i) {
        auto [item, handler] = switches[i];
        // Init sets the state without calling the handler, so opening the page plays no switch
        // sounds and sends no messages.
        if (item) item->Init(states[i], [this, handler](bool on) { (this->*handler)(on); });
    }
}

// Changes have already taken effect by now, so a failed Apply affects the file and not the running
// game. Without a settings record there is neither a write nor a tip.
void UI_Setting_Mobile_Controller::OnClose() {
    if (view) UIExtender::PlaySound(view->soundClose);
    // A failed write keeps the file as it was and says so.
    if (Global::SETTING && !Global::SETTING->Apply())
        OpenWindow<UI_Tip_Controller>(std::string(WRITE_FAILED_TEXT));
}

// The audio feature is given no volume as an argument, so the record has to hold the new one
// before the call.
void UI_Setting_Mobile_Controller::SetMusicVolume(float volume) {
    if (!Global::SETTING) return;
    Global::SETTING->SetData().音乐音量 = Percent(volume);
    if (Global::AUDIO) Global::AUDIO->SetMusicVolume();
    if (view) UIExtender::PlaySound(view->soundON);
}

// Plays its own test sound instead of the switch sound, and does so after the new volume has been
// handed on, so that the player can judge the chosen level.
void UI_Setting_Mobile_Controller::SetSoundVolume(float volume) {
    if (!Global::SETTING) return;
    Global::SETTING->SetData().音效音量 = Percent(volume);
    if (Global::AUDIO) Global::AUDIO->SetSoundVolume();
    if (view) UIExtender::PlaySound(view->soundVolumeTest);
}

// From 95 the step gives min(100, 105) = 100. The result is read back from the slider and passed
// to SetMusicVolume explicitly, so the volume is stored and the sound played even when the slider
// already stood at 100.
void UI_Setting_Mobile_Controller::OnButtonClick_MusicUp() {
    if (!view || !view->音乐条) return;
    view->音乐条->setValue(std::min(100.0f, view->音乐条->value() + 10));
    SetMusicVolume(view->音乐条->value());
}

// The lower end is clamped the same way: from 7 the step gives max(0, -3) = 0.
void UI_Setting_Mobile_Controller::OnButtonClick_MusicDown() {
    if (!view || !view->音乐条) return;
    view->音乐条->setValue(std::max(0.0f, view->音乐条->value() - 10));
    SetMusicVolume(view->音乐条->value());
}

// Same steps as for the music, but through SetSoundVolume, so the player hears the test sound.
void UI_Setting_Mobile_Controller::OnButtonClick_SoundUp() {
    if (!view || !view->音效条) return;
    view->音效条->setValue(std::min(100.0f, view->音效条->value() + 10));
    SetSoundVolume(view->音效条->value());
}

void UI_Setting_Mobile_Controller::OnButtonClick_SoundDown() {
    if (!view || !view->音效条) return;
    view->音效条->setValue(std::max(0.0f, view->音效条->value() - 10));
    SetSoundVolume(view->音效条->value());
}

// Shared tail of the switch handlers. It does not store anything itself; the caller must have
// written the field before, so that whoever answers the message finds the new state.
void UI_Setting_Mobile_Controller::Switch(bool enable, bool refreshMenuName) {
    if (view) UIExtender::PlaySound(enable ? view->soundON : view->soundOFF);
    if (refreshMenuName && Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->SendSafe(EM_MessageID::RefreshMenuName);
}

// The record and the role feature are checked separately, so the health bars still follow the
// switch when there is no settings record.
void UI_Setting_Mobile_Controller::血条显示开关(bool enable) {
    if (Global::SETTING) Global::SETTING->SetData().角色血条 = enable;
    if (Global::ROLE) Global::ROLE->SetHealthBarVisibility(enable);
    Switch(enable, false);
}

// The feature can exist without its UI system, so both pointers are tested before the frame-rate
// display is switched.
void UI_Setting_Mobile_Controller::游戏帧率开关(bool enable) {
    if (Global::SETTING) Global::SETTING->SetData().游戏帧率 = enable;
    if (Global::UI && Global::UI->UI) Global::UI->UI->SetRefreshRateDisplay(enable);
    Switch(enable, false);
}

// Generates the handlers that need no live effect beyond Switch. For example, (快捷结束开关, 快捷结束, true)
// defines the method 快捷结束开关, which stores 快捷结束 and then asks for RefreshMenuName. A switch that
// has to update a feature directly is written out by hand, like the two above.
#define OSTREL_PLAIN_SWITCH(NAME, FIELD, REFRESH)                       \
    void UI_Setting_Mobile_Controller::NAME(bool enable) {              \
        if (Global::SETTING) Global::SETTING->SetData().FIELD = enable; \
        Switch(enable, REFRESH);                                        \
    }
// The one entry of this list that sends no RefreshMenuName.
OSTREL_PLAIN_SWITCH(高速移动开关, 高速移动, false)
OSTREL_PLAIN_SWITCH(快捷结束开关, 快捷结束, true)
OSTREL_PLAIN_SWITCH(等级排序开关, 等级排序, true)
OSTREL_PLAIN_SWITCH(出击分组开关, 出击分组, true)
OSTREL_PLAIN_SWITCH(结束确认开关, 结束确认, true)
OSTREL_PLAIN_SWITCH(自动结束开关, 自动结束, true)
OSTREL_PLAIN_SWITCH(自动聚焦开关, 自动聚焦, true)
OSTREL_PLAIN_SWITCH(关卡剧情开关, 关卡剧情, true)
OSTREL_PLAIN_SWITCH(新手教程开关, 新手教程, true)
#undef OSTREL_PLAIN_SWITCH

}  // namespace Marovane::Runtime
