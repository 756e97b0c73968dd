#pragma once
// The eight launch tasks, in queue order.
#include <memory>
#include <string>

#include "Launch/ILaunchTask.h"

namespace engine {
class CanvasGroup;
}

namespace Marovane::Runtime {

class LaunchTaskBase : public ILaunchTask {
public:
    bool IsDone() const override { return done; }
    bool IsFailed() const override { return failed; }

protected:
    bool done = false;
    bool failed = false;
};

class Task_Loading : public LaunchTaskBase {
public:
    std::string TaskName() const override { return "显示加载页面"; }
    void OnStart() override;
    engine::CanvasGroup* canvasGroup = nullptr;
};

class Task_Init_Platform : public LaunchTaskBase {
public:
    std::string TaskName() const override { return "平台初始化设置"; }
    void OnStart() override;
};

class Task_Init_AssetSystem : public LaunchTaskBase {
public:
    std::string TaskName() const override { return "资源加载模块初始化"; }
    void OnStart() override;
    // Shared with the completion handler, which may run after the task is gone.
    std::shared_ptr<int> state = std::make_shared<int>(0);  // 0 loading, 1 loaded, 2 failed
    void OnUpdate() override;
};

class Task_Init_Input : public LaunchTaskBase {
public:
    std::string TaskName() const override { return "输入系统初始化"; }
    void OnStart() override;
};

class Task_Init_Tweening : public LaunchTaskBase {
public:
    std::string TaskName() const override { return "补间动画库初始化"; }
    void OnStart() override;
};

class Task_Init_TextEffects : public LaunchTaskBase {
public:
    std::string TaskName() const override { return "富文本动画组件初始化"; }
    void OnStart() override;
};

class Task_Init_BugReport : public LaunchTaskBase {
public:
    std::string TaskName() const override { return "初始化 BugReport"; }
    void OnStart() override { done = true; }
};

class Task_EnterGame : public LaunchTaskBase {
public:
    std::string TaskName() const override { return "进入游戏"; }
    void OnStart() override;
};

// The address of the game-world template and the name of the warm-up text object.
inline constexpr const char* kGameTemplate = "Game";
inline constexpr const char* kTextEffectsObject = "Text Effects";
// The loading words typed out once at start-up: one behaviour effect (a rotation) and one appearance
// effect (a fade), so that both kinds are set up before the first dialogue needs them.
inline constexpr const char* kTextEffectsWarmUp = "{rot}加载中{/rot}{fade}……{/fade}";

}  // namespace Marovane::Runtime
