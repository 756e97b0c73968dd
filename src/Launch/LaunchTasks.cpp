/*
 * Holds the work of the launch steps, which Launch starts and polls one at a time. Most of them
 * finish inside OnStart by setting done. The asset step instead starts a coroutine and reads its
 * result from a shared integer on each update. The game template is loaded in that step and
 * instantiated in the last one, and an exception caught in either is logged and marks the task
 * failed, which stops the launch.
 */
#include "Launch/LaunchTasks.h"

#include <stdexcept>

#include "Feature/GameWorld.h"
#include "UI/Screen/ScreenUtil.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/core/Runtime.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/TextTypewriter.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

namespace {

engine::Runtime& RT() {
    return engine::Runtime::Current();
}

void LogLoadFailure(const std::string& address, const std::string& what) {
    DebugUtil::LogError("Launch : 无法加载资源 \"" + address + "\" : " + what, DebugUtil::红);
}

// The pointer is taken by value so that the coroutine shares ownership of the integer and can
// write to it after the task is destroyed. Since nobody awaits this coroutine, a failed load is
// reported as state 2 instead of an exception.
engine::Task<void> LoadGameTemplate(std::shared_ptr<int> state) {
    try {
        co_await RT().assets().LoadJsonAsync(kGameTemplate);
        *state = 1;
    } catch (const std::exception& e) {
        LogLoadFailure(kGameTemplate, e.what());
        *state = 2;
    }
}

}  // namespace

void Task_Loading::OnStart() {
    engine::GameObject* ui = RT().scene().Find("UI System");
    if (!ui) throw std::runtime_error("Task_Loading : 找不到场景对象 UI System");
    canvasGroup = ui->GetComponent<engine::CanvasGroup>();
    // The tween's callbacks can run after the canvas group is gone, so they test this reference:
    // the getter then answers 1 and the setter does nothing. The task itself does not wait for the
    // tween.
    engine::Ref<engine::CanvasGroup> group(canvasGroup);
    RT().tweens().To([group] { return group ? group->alpha : 1.0f; },
                     [group](float v) {
                         if (group) group->alpha = v;
                     },
                     1.0f, 1.0f);
    done = true;
}

void Task_Init_Platform::OnStart() {
    auto& p = RT().platform();
    p.SetScreenSleep(false);
    // Orientation and background loading priority have no meaning on the desktop.
    p.SetTargetFrameRate(60);
    done = true;
}

void Task_Init_AssetSystem::OnStart() {
    LoadGameTemplate(state).Forget();
}

void Task_Init_AssetSystem::OnUpdate() {
    if (*state == 1) done = true;
    // The reason was already logged by the coroutine, so only the flag is passed on to Launch.
    if (*state == 2) failed = true;
}

void Task_Init_Input::OnStart() {
    // Runs at every launch, unlike the frame steps below, whose static initialiser keeps a second
    // launch in the same process from adding them twice.
    Ostrel::Utility::InputUtil::Init();
    // Every frame of the world starts with the monitor check, then the touch refresh; registered
    // once per process.
    static const bool registered = [] {
        GameWorld::FrameStartSteps().push_back([] { Ostrel::UI::ScreenUtil::OnUpdate_MonitorChange(); });
        GameWorld::FrameStartSteps().push_back([] { Ostrel::Utility::MobileInputUtil::OnUpdate(); });
        return true;
    }();
    (void)registered;
    done = true;
}

void Task_Init_Tweening::OnStart() {
    done = true;
}

void Task_Init_TextEffects::OnStart() {
    engine::GameObject* obj = nullptr;
    // Roots are tried in scene order, each by its own name and then through its descendants, and
    // the first hit ends the search.
    for (auto& root : RT().scene().roots()) {
        if (root->name() == kTextEffectsObject) obj = root.get();
        if (!obj) obj = root->FindDeep(kTextEffectsObject);
        if (obj) break;
    }
    engine::TextTypewriter* player = obj ? obj->GetComponent<engine::TextTypewriter>() : nullptr;
    // The warm-up only fills the text caches early; without its object or player the game goes on.
    if (!obj)
        DebugUtil::LogError(std::string("Launch : 找不到富文本动画对象 ") + kTextEffectsObject,
                            DebugUtil::红);
    else if (!player)
        DebugUtil::LogError(
            std::string("Launch : 富文本动画对象 ") + kTextEffectsObject + " 没有文本动画播放器",
            DebugUtil::红);
    else
        player->ShowText(kTextEffectsWarmUp);
    done = true;
}

void Task_EnterGame::OnStart() {
    try {
        // The try block covers instantiation too, so a template that loads but throws while being
        // built also ends as a logged failure.
        auto tmpl = RT().assets().LoadJson(kGameTemplate);
        RT().scene().Instantiate(*tmpl);
        done = true;
    } catch (const std::exception& e) {
        LogLoadFailure(kGameTemplate, e.what());
        failed = true;
    }
}

}  // namespace Marovane::Runtime
