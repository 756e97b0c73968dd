/*
 * Collects raw finger, mouse, wheel and key events as they arrive and turns them into a stable
 * picture of one frame. The Feed methods update the held state and mark pending events; BeginFrame
 * moves those marks into the frame state and clears them. The Get methods for button and key edges
 * read only that frame state, so a press fed later shows up after the next BeginFrame.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::DownFinger(int id, Vector2 pos) {
    auto& f = fingers_[id];
    f.pos = pos;
    f.down = true;
    f.began = true;
    f.ended = false;
    f.moved = false;
    f.reported = false;
}

void Input::MoveFinger(int id, Vector2 pos) {
    auto it = fingers_.find(id);
    // A move for a finger that is not down is ignored, so hovering creates no touch.
    if (it == fingers_.end() || !it->second.down) return;
    it->second.pos = pos;
    it->second.moved = true;
}

void Input::UpFinger(int id) {
    auto it = fingers_.find(id);
    if (it == fingers_.end() || !it->second.down) return;
    it->second.down = false;
    it->second.ended = true;
}

void Input::FeedTouchDown(int fingerId, Vector2 pos) { DownFinger(fingerId, pos); }
void Input::FeedTouchMove(int fingerId, Vector2 pos) { MoveFinger(fingerId, pos); }
void Input::FeedTouchUp(int fingerId) { UpFinger(fingerId); }

void Input::FeedMouseMove(Vector2 pos) {
    mousePos_ = pos;
    if (simulateMouse_ && mouse_[0]) MoveFinger(0, pos);
}

void Input::FeedMouseButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    // Repeats of the same state are dropped, so key or button repeat makes no second down event.
    if (mouse_[button] == down) return;
    mouse_[button] = down;
    (down ? mouseDownEvent_ : mouseUpEvent_)[button] = true;
    if (simulateMouse_ && button == 0) {
        if (down)
            DownFinger(0, mousePos_);
        else
            UpFinger(0);
    }
}

// Wheel steps add up until BeginFrame: 1 and then 2 give a scroll of 3 for that frame.
void Input::FeedWheel(float dy) { wheelPending_ += dy; }

void Input::FeedKey(const std::string& name, bool down) {
    if (keys_[name] == down) return;
    keys_[name] = down;
    (down ? keyDownEvent_ : keyUpEvent_)[name] = true;
}

void Input::BeginFrame() {
    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        auto& [id, f] = *it;
        Touch t;
        t.fingerId = id;
        t.position = f.pos;
        // Began is handled before ended, and ended stays set. A quick tap thus reports Began in
        // one frame and Ended in the next, and game code sees both phases. Movement before the
        // first report is folded into the start position, with a delta of zero.
        if (f.began) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = {};
            f.began = false;
            f.moved = false;
            f.lastReported = f.pos;
            f.reported = true;
            touches_.push_back(t);
            // A finger that went down and up between two frames reports its end next frame.
            ++it;
            continue;
        }
        if (f.ended) {
            t.phase = TouchPhase::Ended;
            t.deltaPosition = f.pos - f.lastReported;
            touches_.push_back(t);
            // The finger is forgotten once its end is reported; erase returns the next one, so
            // this path must not advance the iterator again.
            it = fingers_.erase(it);
            continue;
        }
        if (f.down) {
            t.deltaPosition = f.pos - f.lastReported;
            // A finger that moved and came back to its last reported position counts as
            // Stationary.
            t.phase = f.moved && !(t.deltaPosition == Vector2{}) ? TouchPhase::Moved : TouchPhase::Stationary;
            f.moved = false;
            f.lastReported = f.pos;
            touches_.push_back(t);
        }
        ++it;
    }
    for (int b = 0; b < 3; ++b) {
        mouseDownFrame_[b] = mouseDownEvent_[b];
        mouseUpFrame_[b] = mouseUpEvent_[b];
        mouseDownEvent_[b] = mouseUpEvent_[b] = false;
    }
    wheel_ = wheelPending_;
    wheelPending_ = 0;
    keyDownFrame_ = keyDownEvent_;
    keyUpFrame_ = keyUpEvent_;
    keyDownEvent_.clear();
    keyUpEvent_.clear();
}

// Also true when the button went down and up between two frames; otherwise such a click would
// never appear as held. GetKey does the same.
bool Input::GetMouseButton(int b) const { return b >= 0 && b < 3 && (mouse_[b] || mouseDownFrame_[b]); }
bool Input::GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDownFrame_[b]; }
bool Input::GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUpFrame_[b]; }

bool Input::GetKey(const std::string& name) const {
    auto it = keys_.find(name);
    return (it != keys_.end() && it->second) || GetKeyDown(name);
}
bool Input::GetKeyDown(const std::string& name) const {
    auto it = keyDownFrame_.find(name);
    return it != keyDownFrame_.end() && it->second;
}
bool Input::GetKeyUp(const std::string& name) const {
    auto it = keyUpFrame_.find(name);
    return it != keyUpFrame_.end() && it->second;
}

}  // namespace engine
