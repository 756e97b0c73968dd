#pragma once
// One running engine: its platform, clocks, scheduler, random source, scene, assets, input,
// preferences and tweens, and the frame loop that drives them. The executable makes one with the
// SDL or headless platform; each test makes its own headless one.
//
// One frame: platform events and the input refresh, fixed steps (50 Hz), Update, the scheduler's
// pump, tweens, animators, LateUpdate, render, end-of-frame waits, destruction of objects, present.
// The runtime registers the engine's component types (Camera, SpriteRenderer, Tilemap, Text,
// TextTypewriter, Animator, AudioSource, CanvasGroup) for templates.
#include <functional>
#include <memory>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/async/Scheduler.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"

namespace engine {

class Runtime {
public:
    explicit Runtime(std::unique_ptr<Platform> platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this thread (the most recently made one still alive).
    static Runtime& Current();
    static bool HasCurrent();

    Platform& platform() { return *platform_; }
    Time& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    Scene& scene() { return scene_; }
    AssetStore& assets() { return assets_; }
    Input& input() { return input_; }
    Prefs& prefs() { return prefs_; }
    TweenManager& tweens() { return tweens_; }
    Graphics& graphics() { return graphics_; }
    AudioLibrary& audio() { return audio_; }
    AnimationLibrary& animations() { return animations_; }

    // Runs one frame. Returns false once quit was requested.
    bool RunFrame();
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Hooks run inside the frame (tests and the launcher): after the input refresh, and before render.
    std::function<void()> onAfterInput;
    std::function<void()> onBeforeRender;

private:
    std::unique_ptr<Platform> platform_;
    Time time_;
    Scheduler scheduler_{time_};
    Random random_;
    AssetStore assets_;
    Input input_;
    Prefs prefs_;
    TweenManager tweens_;
    Graphics graphics_;
    AudioLibrary audio_;
    AnimationLibrary animations_;
    Scene scene_;
    bool quit_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
