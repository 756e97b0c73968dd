#pragma once
// The input feed of one frame: touches (the mouse is simulated as one touch), mouse buttons and
// wheel, keyboard keys. Positions are screen pixels with y growing upward (origin lower left).
// The platform (or the scripted-input driver) feeds events; the frame loop calls BeginFrame once
// per frame before any game code reads the state.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Modifier keys held, as a bit set (FeedModifiers, modifiers()).
enum KeyModifier : int { kModNone = 0, kModShift = 1, kModCtrl = 2, kModAlt = 4, kModGui = 8 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Called by the frame loop at the start of each frame: turns the events fed since the last
    // frame into this frame's state.
    void BeginFrame();

    // Fed by the platform or the input script: a finger (or the simulated mouse finger 0) goes
    // down, moves or goes up at a screen position.
    void FeedTouchDown(int fingerId, Vector2 pos);
    void FeedTouchMove(int fingerId, Vector2 pos);
    void FeedTouchUp(int fingerId);
    // Mouse events; the left button also drives the simulated touch when simulation is on.
    void FeedMouseMove(Vector2 pos);
    void FeedMouseButton(int button, bool down);
    void FeedWheel(float dy);
    void FeedKey(const std::string& name, bool down);
    // The modifier keys held now (KeyModifier bits); the platform feeds them with every key event.
    void FeedModifiers(int mods) { modifiers_ = mods; }
    void SetSimulateMouseWithTouches(bool on) { simulateMouse_ = on; }
    bool simulateMouseWithTouches() const { return simulateMouse_; }
    void SetScreenSize(Vector2Int size) { screenSize_ = size; }
    Vector2Int screenSize() const { return screenSize_; }

    // This frame's state, read by the game.
    int touchCount() const { return int(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(size_t(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    Vector2 mousePosition() const { return mousePos_; }
    bool GetMouseButton(int b) const;
    bool GetMouseButtonDown(int b) const;
    bool GetMouseButtonUp(int b) const;
    float mouseScrollDelta() const { return wheel_; }
    bool GetKey(const std::string& name) const;
    bool GetKeyDown(const std::string& name) const;
    bool GetKeyUp(const std::string& name) const;
    int modifiers() const { return modifiers_; }
    bool GetModifier(int mod) const { return (modifiers_ & mod) != 0; }

private:
    struct Finger {
        Vector2 pos, lastReported;
        bool down = false;
        bool began = false;   // went down since the last frame, not yet reported
        bool ended = false;   // went up since the last frame
        bool moved = false;
        bool reported = false;  // has been reported as a touch at least once
    };
    void DownFinger(int id, Vector2 pos);
    void MoveFinger(int id, Vector2 pos);
    void UpFinger(int id);

    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
    Vector2 mousePos_;
    bool mouse_[3] = {false, false, false};
    bool mousePrev_[3] = {false, false, false};
    bool mouseDownEvent_[3] = {false, false, false};
    bool mouseUpEvent_[3] = {false, false, false};
    bool mouseDownFrame_[3] = {false, false, false};
    bool mouseUpFrame_[3] = {false, false, false};
    float wheelPending_ = 0, wheel_ = 0;
    std::map<std::string, bool> keys_, keyDownEvent_, keyUpEvent_, keyDownFrame_, keyUpFrame_;
    bool simulateMouse_ = true;
    int modifiers_ = 0;
    Vector2Int screenSize_{1920, 1080};
};

}  // namespace engine
