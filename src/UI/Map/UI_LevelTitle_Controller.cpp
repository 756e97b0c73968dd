/*
 * Shows the title, starts its animation and jingle, then polls on each update until both are over.
 * OnOpen arms the polling through updatable. OnUpdate disarms it before sending the end message,
 * so one opening yields at most one message.
 */
#include "UI/Map/UI_LevelTitle_Controller.h"

#include <nlohmann/json.hpp>

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Message.h"
#include "Feature/Global.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_LevelTitle_Controller);

void UI_LevelTitle_View::Deserialize(const nlohmann::json& j) {
    musicLevelStart = j.value("musicLevelStart", std::string());
}

void UI_LevelTitle_View::BindWidgets() {
    Bind(关卡标题, "关卡标题");
    BindObject(动画播放控制位, "动画播放控制位");
}

UI_LevelTitle_View* UI_LevelTitle_Controller::titleView() const {
    return dynamic_cast<UI_LevelTitle_View*>(view);
}

void UI_LevelTitle_Controller::OnOpen(const std::any& displayContent) {
    // The pointer form of any_cast gives null unless the content is exactly a std::string; a const
    // char* literal would show no title.
    const auto* title = std::any_cast<std::string>(&displayContent);
    if (!title) return;
    UI_LevelTitle_View* v = titleView();
    if (v && v->关卡标题) v->关卡标题->setText(*title);
    if (v && v->动画播放控制位) v->动画播放控制位->SetActive(true);
    // The title plays from its start at every opening.
    if (auto* anim =
            v && v->gameObject() ? v->gameObject()->GetComponentInChildren<engine::Animator>(true) : nullptr)
        anim->Rebind();
    updatable = true;
    // Without the audio feature or a view the reference is null, and OnUpdate takes that as a
    // finished jingle.
    audioSource = Global::AUDIO && v ? Global::AUDIO->PlaySound(v->musicLevelStart, false) : nullptr;
}

void UI_LevelTitle_Controller::OnUpdate() {
    if (!updatable) return;
    if (engine::AudioSource* source = audioSource.get(); source && source->isPlaying()) return;
    UI_LevelTitle_View* v = titleView();
    engine::GameObject* anime = v ? v->动画播放控制位 : nullptr;
    // Only the window's animation deactivates the object; a window drawn without one has nothing
    // left to play.
    const bool animated =
        v && v->gameObject() && v->gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (anime && anime->activeSelf() && animated) return;
    // Cleared before the message is sent, so a handler that opens the window again inside Send
    // keeps the updatable it has just set.
    updatable = false;
    audioSource = nullptr;
    if (anime) anime->SetActive(true);
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::OnLevelTitleAnimeEnd);
}

}  // namespace Marovane::Runtime
