/*
 * Applies an experience gain to a role and plays it as a chain of windows. OnOpen checks the
 * content, pauses play and starts the coroutine PlayExpAnime, which updates the role first and
 * animates afterwards. Without a level-up it ends at the close button; with one it closes this
 * window, waits for the level-up window and reopens itself for the remainder. playOver_ stays
 * false through the whole chain, and AsyncWaitClick waits on it.
 */
#include "UI/Window/UI_Exp_Controller.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Global.h"
#include "UI/UIExtender.h"
#include "UI/Window/UIWindowManager.h"
#include "UI/Window/UI_LevelUp_Controller.h"
#include "UI/Window/WindowFlag.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/anim/Tween.h"
#include "engine/async/Waits.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_Exp_Controller);

using Ostrel::Utility::DebugUtil;

UI_Exp_Controller::UI_Exp_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), expView(dynamic_cast<UI_Exp_View*>(v)) {}

// The coroutine may still be waiting at this point; it shares this flag and stops when it finds it
// false, before touching the window again.
UI_Exp_Controller::~UI_Exp_Controller() {
    *alive_ = false;
}

void UI_Exp_Controller::OnInit(const std::any&) {
    if (expView) UIExtender::InitWaitClick(expView->等待点击);
}

void UI_Exp_Controller::OnOpen(const std::any& content) {
    const auto* param = std::any_cast<ExpParam>(&content);
    // Bad content is refused before playOver_ is lowered, so nobody is left waiting for an
    // animation that never starts.
    if (!param || !param->getExpRole) {
        DebugUtil::LogError("UI_Exp_Controller 参数类型错误!", DebugUtil::红);
        return;
    }
    *playOver_ = false;
    // The bar runs to 100, the value a level-up fills it to.
    if (expView && expView->经验值滑动条) expView->经验值滑动条->setMaxValue(100);
    expParam_ = *param;
    if (Global::OPERATE) Global::OPERATE->Pause();
    if (auto& bus = Feature_Message::MESSAGE) {
        bus->Send(EM_MessageID::SwitchMenuDisplayInMap, false);
        bus->Send(EM_MessageID::SwitchTerrainDisplayInMap, false);
    }
    ShowWaitClick(false);
    PlayExpAnime(this, alive_, expParam_).Forget();
}

// playOver_ is not raised here, because a level-up closes this window in the middle of the chain.
void UI_Exp_Controller::OnClose() {
    if (Global::OPERATE) Global::OPERATE->Resume();
    if (expView) UIExtender::PlaySound(expView->soundClick);
}

engine::Task<void> UI_Exp_Controller::AsyncWaitClick() {
    return Ostrel::UI::WaitUntilSet(playOver_);
}

void UI_Exp_Controller::OnClickOK() {
    // Presses are dropped until the button is interactable, so the animation cannot be cut short.
    if (expView && expView->关闭 && expView->关闭->interactable) expView->关闭->Click();
}

void UI_Exp_Controller::ShowWaitClick(bool canClose) {
    if (expView) UIExtender::SetWaitClick(canClose, expView->等待点击, expView->关闭);
}

float UI_Exp_Controller::GetExpUI() const {
    return expView && expView->经验值滑动条 ? expView->经验值滑动条->value() : 0.0f;
}

void UI_Exp_Controller::SetExpUI(float value) {
    if (expView && expView->经验值滑动条) expView->经验值滑动条->setValue(value);
}

void UI_Exp_Controller::FillBar(float target, float duration) {
    // Stored before the checks, so fillDuration() is right even when there is no bar to move.
    fillDuration_ = duration;
    if (!expView || !expView->经验值滑动条 || !engine::Runtime::HasCurrent()) return;
    // The tween can outlast the slider, so its callbacks hold a Ref and test it on every step.
    engine::Ref<engine::Slider> bar(expView->经验值滑动条);
    engine::Runtime::Current().tweens().To([bar] { return bar ? bar->value() : 0.0f; },
                                           [bar](float v) {
                                               if (bar) bar->setValue(v);
                                           },
                                           target, duration);
    UIExtender::PlaySound(expView->soundExp);
}

namespace {
void SetNumber(engine::Text* text, int value) {
    if (text) text->setText(std::to_string(value));
}
}  // namespace

// Static, with its arguments by value: they live in the coroutine's frame, and a chained opening
// that overwrites expParam_ cannot change them.
engine::Task<void> UI_Exp_Controller::PlayExpAnime(UI_Exp_Controller* self, std::shared_ptr<const bool> alive,
                                                   ExpParam param) {
    const std::shared_ptr<Role> role = param.getExpRole;
    UI_Exp_View* v = self->expView;
    // Read before UpdateExp changes the role; the bar starts from this value.
    const int old = role->Exp;
    self->SetExpUI(float(old));
    if (v && v->名称) v->名称->setText(role->Name);
    if (v) UIExtender::SetSprite(v->头像, role->Icon);
    int overflow = 0;
    const bool levelUp = role->UpdateExp(param.expOffset, overflow);
    const std::string soundExp = v ? v->soundExp : std::string();
    auto stopSound = [&soundExp] {
        if (Global::AUDIO && !soundExp.empty()) Global::AUDIO->StopSound(soundExp);
    };
    if (!levelUp) {
        if (v) {
            SetNumber(v->等级, role->Level);
            SetNumber(v->原经验值, old);
            SetNumber(v->变动值, param.expOffset);
            SetNumber(v->变动后经验值, role->Exp);
        }
        const float d = Feature_Data::GetExpAnimeDuration(param.expOffset);
        self->FillBar(float(role->Exp), d);
        co_await engine::Delay(d);
        // The window may have been destroyed during the delay, so self and v must not be used
        // before this check. The same holds after each later wait that goes on to use them.
        if (!*alive) co_return;
        stopSound();
        self->ShowWaitClick(true);
        if (v && v->关闭) {
            // Drops the listener of an earlier opening, which would otherwise run again on this
            // click.
            v->关闭->onClick.RemoveAllListeners();
            // The listener holds the flag itself, so it can raise it after Close without going
            // through the window.
            std::shared_ptr<bool> over = self->playOver_;
            v->关闭->onClick.AddListener([self, over] {
                self->Close<UI_Exp_Controller>();
                *over = true;
            });
        }
        co_return;
    }
    if (v) {
        // UpdateExp has already raised the level, so one less shows the level the bar is still
        // filling.
        SetNumber(v->等级, role->Level - 1);
        SetNumber(v->原经验值, old);
        SetNumber(v->变动值, param.expOffset);
        SetNumber(v->变动后经验值, old + param.expOffset);
    }
    // Only the part that fits in this level is timed. With 70 before, a gain of 50 and an overflow
    // of 20, the bar goes from 70 to 100 in the time for 30 points, while the texts show 70, 50
    // and 120.
    const float d = Feature_Data::GetExpAnimeDuration(param.expOffset - overflow);
    self->FillBar(100, d);
    co_await engine::Delay(d);
    if (!*alive) co_return;
    stopSound();
    self->Close<UI_Exp_Controller>();
    if (auto* levelUpWindow = self->OpenWindow<UI_LevelUp_Controller>(role)) {
        auto wait = levelUpWindow->AsyncWaitClick();
        co_await wait;
        if (!*alive) co_return;
    }
    // The manager keeps one window per class, so this reopens the same controller and starts a
    // second PlayExpAnime. That run raises playOver_ at its end; this one returns without doing
    // so, and the first caller's wait covers both.
    if (overflow > 0 && self->manager) {
        self->manager->Open<UI_Exp_Controller>(ExpParam(role, overflow));
        auto wait = self->AsyncWaitClick();
        co_await wait;
        co_return;
    }
    *self->playOver_ = true;
}

}  // namespace Marovane::Runtime
