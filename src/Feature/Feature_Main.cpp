/*
 * Opens the first window and then removes the LAUNCH object from the running scene; the window
 * step needs the UI root and the removal needs a runtime, and each is skipped without its own.
 */
#include "Feature/Feature_Main.h"

#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Menu/UI_OpenAnime_Controller.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/Runtime.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

void Feature_Main::OnAdd() {
    if (Global::UI && Global::UI->UI) {
        Global::UI->UI->Window().Open<UI_OpenAnime_Controller>();
        DebugUtil::Log("Main : 打开开场动画窗口", DebugUtil::淡蓝);
    }
    if (!engine::Runtime::HasCurrent()) return;
    auto& scene = engine::Runtime::Current().scene();
    if (engine::GameObject* launch = scene.Find(LAUNCH)) scene.Destroy(launch);
}

}  // namespace Marovane::Runtime
