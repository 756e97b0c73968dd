/*
 * Builds the engine's parts around one platform, runs them frame by frame and takes them down in a
 * fixed order. A thread-local pointer names the current runtime; each new one remembers its
 * predecessor and puts it back when destroyed. RunFrame advances the clocks first, as the later
 * steps read their deltas and frame number from them.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTypewriter.h"
#include "engine/ui/UiComponents.h"

namespace engine {

namespace {
thread_local Runtime* tRuntime = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Runtime::Runtime(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)),
      graphics_(assets_, platform_->images(), platform_->fonts()),
      audio_(assets_, platform_->mixer()),
      animations_(assets_, graphics_) {
    // Set before Bind and the registrations, so that code they reach can already call Current().
    previous_ = tRuntime;
    tRuntime = this;
    platform_->Bind(*this);
    scene_.RegisterComponent<Camera>("Camera");
    scene_.RegisterComponent<SpriteRenderer>("SpriteRenderer");
    scene_.RegisterComponent<SortingGroup>("SortingGroup");
    scene_.RegisterComponent<Tilemap>("Tilemap");
    scene_.RegisterComponent<Text>("Text");
    scene_.RegisterComponent<TextTypewriter>("TextTypewriter");
    scene_.RegisterComponent<Animator>("Animator");
    scene_.RegisterComponent<AudioSource>("AudioSource");
    // Registered only if the scene does not know the name yet.
    if (!scene_.HasComponentType("CanvasGroup")) scene_.RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterUiComponents(scene_);
}

Runtime::~Runtime() {
    // Frames still waiting are destroyed before the scene they may refer to.
    scheduler_.Shutdown();
    tweens_.KillAll();
    scene_.DestroyAll();
    scheduler_.Shutdown();
    // When a newer runtime is current, its pointer is left alone.
    if (tRuntime == this) tRuntime = previous_;
}

Runtime& Runtime::Current() {
    if (!tRuntime) throw std::logic_error("no engine runtime on this thread");
    return *tRuntime;
}

bool Runtime::HasCurrent() { return tRuntime != nullptr; }

bool Runtime::RunFrame() {
    time_.BeginFrame(platform_->BeginFrame());
    // Unscaled time keeps the mixer advancing while the time scale is 0.
    platform_->mixer().Advance(time_.unscaledDeltaTime());
    if (!platform_->PollEvents(input_)) quit_ = true;
    // Must come before input_.BeginFrame, so that events fed by the hook count in this same frame.
    // BeginFrame of the clock has already raised the frame number, so the first frame is 1.
    if (feedInput) feedInput(input_, time_.frameCount());
    input_.BeginFrame();
    if (onAfterInput) onAfterInput();

    time_.fixedTimeAccumulator += time_.deltaTime();
    int steps = 0;
    while (time_.fixedTimeAccumulator >= time_.fixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
        time_.fixedTimeAccumulator -= time_.fixedDeltaTime();
        scene_.FixedUpdate();
        ++steps;
    }
    // After a long frame the backlog is dropped instead of slowing the next frames too. A delta of
    // 0.5 s runs 8 steps of 0.02 s, and the remaining 0.34 s is discarded.
    if (steps == kMaxFixedStepsPerFrame) time_.fixedTimeAccumulator = 0;

    scene_.Update();
    scheduler_.Pump();
    tweens_.Step(time_.deltaTime(), time_.unscaledDeltaTime());
    animations_.StepAnimators(time_.deltaTime(), time_.unscaledDeltaTime());
    scene_.LateUpdate();
    if (onBeforeRender) onBeforeRender();
    platform_->Render(scene_);
    scheduler_.RunEndOfFrame();
    scene_.FlushDestroyed();
    platform_->Present();
    return !quit_;
}

}  // namespace engine
