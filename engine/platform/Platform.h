#pragma once
// What a backend supplies to the frame loop. The SDL backend opens a window; the headless one has
// none and runs on a virtual clock.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Input;
class Scene;

class Platform {
public:
    virtual ~Platform() = default;
    // Called by the frame loop at the start of each frame: the frame's duration in seconds.
    virtual double BeginFrame() = 0;
    // Called by the frame loop after BeginFrame: feeds this frame's events into input. Returns false
    // when the user asked to quit (window closed).
    virtual bool PollEvents(Input& input) = 0;
    // Called by the frame loop after the late pass: draws the scene.
    virtual void Render(Scene& scene) = 0;
    // Called by the frame loop at the very end of the frame.
    virtual void Present() = 0;
    // The drawable size in pixels.
    virtual Vector2Int ScreenSize() const = 0;
    // Whether a real window exists.
    virtual bool HasWindow() const = 0;
    // Called by the game's platform-settings step: the target frame rate (-1: unlimited).
    virtual void SetTargetFrameRate(int fps) = 0;
    // Called by the game's platform-settings step: whether the screen may sleep.
    virtual void SetScreenSleep(bool allowed) = 0;
};

}  // namespace engine
