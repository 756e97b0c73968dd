#pragma once
// Scripted input: pointer, wheel and key events fed into the input feed at given frames, the way a
// person would produce them. Used by `--input-script FILE` and, in process, by tests.
//
// Script lines ('#' starts a comment; blank lines are skipped):
//   FRAME tap X Y            left button down and up at (X, Y) in the same frame
//   FRAME down X Y | FRAME move X Y | FRAME up
//   FRAME wheel DY
//   FRAME key NAME [down|up] without down/up: pressed and released in the same frame
//   FRAME finger2 down|move|up X Y   a second finger (pinches); up takes no position
// FRAME counts the frames the engine runs, from 1. Positions are window pixels of the design size
// (1920x1080 unless set otherwise) with y growing downward, as a person sees the screen; they are
// scaled to the screen and turned to the feed's y-up pixels. The pointer goes through the mouse's
// left button, which the input feed simulates as touch finger 0.
#include <functional>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Platform.h"

namespace engine {

class Input;
class Runtime;

// A script that cannot be read; the text names the source and the line.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptedEvent {
    enum class Kind { Tap, Down, Move, Up, Wheel, Key, Finger2Down, Finger2Move, Finger2Up };
    long frame = 1;
    Kind kind = Kind::Tap;
    Vector2 position;  // design pixels, y down
    float wheel = 0;
    std::string key;
    int keyMode = 0;  // 0 press and release, 1 down, -1 up
};

// The event as a script line would give it, after its frame ("frame 12 tap 960 540").
std::string Describe(const ScriptedEvent& e);

class ScriptedInput {
public:
    // Throws InputScriptError naming `source` and the line number of the first malformed line.
    static ScriptedInput Parse(std::istream& in, const std::string& source);
    static ScriptedInput Load(const std::string& path);

    // Adds an event; events of one frame are fed in the order they were added.
    void Add(ScriptedEvent e);
    // Called before the input refresh of `frame`: feeds that frame's events.
    void FeedFrame(long frame, Input& input) const;
    // The last frame that has an event (0 without events).
    long LastFrame() const;
    const std::vector<ScriptedEvent>& events() const { return events_; }

    Vector2Int designSize{1920, 1080};

private:
    void FeedOne(const ScriptedEvent& e, Input& input) const;
    std::vector<ScriptedEvent> events_;
};

// Wraps a platform so that each frame's scripted events reach the input feed with the frame's
// platform events (the executable's --input-script).
class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform(std::unique_ptr<Platform> inner, ScriptedInput script)
        : inner_(std::move(inner)), script_(std::move(script)) {}
    void Bind(Runtime& runtime) override {
        Platform::Bind(runtime);
        inner_->Bind(runtime);
    }
    double BeginFrame() override { return inner_->BeginFrame(); }
    bool PollEvents(Input& input) override;
    void Render(Scene& scene) override { inner_->Render(scene); }
    void Present() override { inner_->Present(); }
    Vector2Int ScreenSize() const override { return inner_->ScreenSize(); }
    bool HasWindow() const override { return inner_->HasWindow(); }
    void SetTargetFrameRate(int fps) override { inner_->SetTargetFrameRate(fps); }
    void SetScreenSleep(bool allowed) override { inner_->SetScreenSleep(allowed); }
    ImageCodec& images() override { return inner_->images(); }
    FontEngine& fonts() override { return inner_->fonts(); }
    AudioMixer& mixer() override { return inner_->mixer(); }
    long frame() const { return frame_; }

private:
    std::unique_ptr<Platform> inner_;
    ScriptedInput script_;
    long frame_ = 0;
};

// In-process driver for tests: events for coming frames, then frames stepped on a runtime.
class InputDriver {
public:
    struct StepResult {
        bool satisfied;
        int frames;
    };

    explicit InputDriver(Runtime& rt, ScriptedInput script = {});

    // Events for the next frame to run (design pixels, y down).
    void Tap(float x, float y);
    void Down(float x, float y);
    void Move(float x, float y);
    void Up();
    void Wheel(float dy);
    void Key(const std::string& name, int mode = 0);
    void Finger2Down(float x, float y);
    void Finger2Move(float x, float y);
    void Finger2Up();
    // An event at a given frame of the run.
    void At(ScriptedEvent e) { script_.Add(std::move(e)); }

    // The frame the next Step runs (1 for a fresh runtime).
    long NextFrame() const;
    void Step(int frames = 1);
    // Steps until pred holds (tested before each frame) or the budget is used up.
    StepResult StepUntil(const std::function<bool()>& pred, int frameBudget);

private:
    void Next(ScriptedEvent e);
    Runtime& rt_;
    ScriptedInput script_;
};

}  // namespace engine
