#include "UI/Menu/UI_Overture_Controller.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Message.h"
#include "Feature/Global.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "engine/core/Runtime.h"
#include "engine/scene/CanvasGroup.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_Overture_Controller);

namespace {
float TimeScale() {
    return engine::Runtime::HasCurrent() ? engine::Runtime::Current().time().timeScale() : 1.0f;
}
void SetTimeScale(float scale) {
    if (engine::Runtime::HasCurrent()) engine::Runtime::Current().time().setTimeScale(scale);
}
bool Approximately(float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-45f * 8);
}
}  // namespace

void UI_Overture_View::Deserialize(const nlohmann::json& j) {
    musicOverture = j.value("musicOverture", std::string());
}

void UI_Overture_View::BindWidgets() {
    BindObject(序章动画控制器, "序章动画控制器");
    BindObject(序章文本动画控制位, "序章文本动画控制位");
    lines.clear();
    for (int i = 1;; ++i) {
        engine::GameObject* line = nullptr;
        const std::string name = "序章文本" + std::to_string(i);
        if (!gameObject()->FindDeep(name)) break;
        BindObject(line, name);
        lines.push_back(line ? line->GetComponent<engine::CanvasGroup>() : nullptr);
    }
}

UI_Overture_Controller::UI_Overture_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), view(dynamic_cast<UI_Overture_View*>(v)) {}

void UI_Overture_Controller::OnInit(const std::any&) {
    if (view) 序章动画控制器 = view->序章动画控制器;
}

void UI_Overture_Controller::OnOpen(const std::any&) {
    playedSeconds = 0;
    if (!view) return;
    if (view->序章文本动画控制位) view->序章文本动画控制位->SetActive(true);
    PlayAnime();
    if (Global::AUDIO) Global::AUDIO->PlayMusic(view->musicOverture);
}

// The overture's own timeline in game time: each line fades in over its share of the time and
// stays; at the end the run marker is cleared.
void UI_Overture_Controller::PlayAnime() {
    if (!view) return;
    const size_t n = view->lines.size();
    const float share = OVERTURE_SECONDS / float(std::max<size_t>(n, 1));
    for (size_t i = 0; i < n; ++i)
        if (auto* line = view->lines[i])
            line->alpha = std::clamp((playedSeconds - share * float(i)) / (share * 0.5f), 0.0f, 1.0f);
    if (playedSeconds >= OVERTURE_SECONDS && view->序章文本动画控制位)
        view->序章文本动画控制位->SetActive(false);
}

void UI_Overture_Controller::OnUpdate() {
    if (!序章动画控制器 || !序章动画控制器->activeInHierarchy()) return;
    if (view && view->序章文本动画控制位 && view->序章文本动画控制位->activeSelf()) {
        PressedAccess();
        if (engine::Runtime::HasCurrent()) playedSeconds += engine::Runtime::Current().time().deltaTime();
        PlayAnime();
    } else {
        PlayOver();
    }
}

void UI_Overture_Controller::PressedAccess() {
    const bool pressed = Ostrel::Utility::InputUtil::IsPressed();
    const float scale = TimeScale();
    if (pressed && Approximately(scale, 1.0f))
        SetTimeScale(FAST_TIME_SCALE);
    else if (!pressed && scale != 1.0f)
        SetTimeScale(1.0f);
}

void UI_Overture_Controller::PlayOver() {
    SetTimeScale(1.0f);
    OpenWindow<UI_LoadingBar_Controller>();
    if (view && view->序章文本动画控制位) view->序章文本动画控制位->SetActive(false);
    Close<UI_Overture_Controller>();
}

void UI_Overture_Controller::OnClose() {
    if (Global::AUDIO) Global::AUDIO->StopMusic();
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::OnOvertureAnimeEnd);
}

}  // namespace Marovane::Runtime
