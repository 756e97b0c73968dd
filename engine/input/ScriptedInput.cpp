/*
 * Replays input written as text lines or queued from code, feeding it into Input as if a platform
 * had sent it. Parse and Add keep the events sorted by frame, which FeedFrame needs for its binary
 * search and LastFrame for its answer. AttachScript plays a script from inside the frame loop
 * through the feedInput hook, while InputDriver feeds its own script just before each frame it
 * runs. Both end in FeedOne, which converts script coordinates to screen pixels.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/LogSink.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// Splits at any run of whitespace, so a trailing carriage return never becomes part of a token.
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream ss(line);
    std::string t;
    while (ss >> t) out.push_back(t);
    return out;
}

bool ParseLong(const std::string& s, long& out) {
    // At most nine digits, so the largest value, 999999999, fits a 32-bit long and strtol cannot
    // overflow. Signs are refused by the digit check.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::strtol(s.c_str(), nullptr, 10);
    return true;
}

bool ParseFloat(const std::string& s, float& out) {
    if (s.empty() || s.size() > 32) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The whole token must be a number, so "12px" fails. strtod also accepts "inf" and "nan",
    // which isfinite turns away, and the bound keeps magnitudes to ten million at most.
    if (end != s.c_str() + s.size() || !std::isfinite(v) || std::fabs(v) > 1e7) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace

// Renders an event much as a script line would spell it, with "frame" in front; used for the trace
// in the log.
std::string Describe(const ScriptedEvent& e) {
    auto num = [](float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    };
    const std::string at = " " + num(e.position.x) + " " + num(e.position.y);
    std::string out = "frame " + std::to_string(e.frame) + " ";
    using K = ScriptedEvent::Kind;
    switch (e.kind) {
        case K::Tap:
            return out + "tap" + at;
        case K::Down:
            return out + "down" + at;
        case K::Move:
            return out + "move" + at;
        case K::Up:
            return out + "up";
        case K::Wheel:
            return out + "wheel " + num(e.wheel);
        case K::Key:
            return out + "key " + e.key + (e.keyMode > 0 ? " down" : e.keyMode < 0 ? " up" : "");
        case K::Finger2Down:
            return out + "finger2 down" + at;
        case K::Finger2Move:
            return out + "finger2 move" + at;
        case K::Finger2Up:
            return out + "finger2 up";
    }
    return out;
}

ScriptedInput ScriptedInput::Parse(std::istream& in, const std::string& source) {
    ScriptedInput script;
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Everything from '#' on is a comment. Without one, find returns npos and substr keeps the
        // whole line.
        std::string line = raw.substr(0, raw.find('#'));
        auto tok = Tokens(line);
        if (tok.empty()) continue;
        // Always throws, so the code after a failed check can rely on the check. The message
        // carries source, line number and at most 120 characters of the line.
        auto fail = [&](const std::string& why) {
            std::string shown = raw.size() > 120 ? raw.substr(0, 120) + "..." : raw;
            if (!shown.empty() && shown.back() == '\r') shown.pop_back();
            throw InputScriptError(source + ":" + std::to_string(lineNo) + ": " + why + ": \"" + shown +
                                   "\"");
        };
        ScriptedEvent e;
        if (!ParseLong(tok[0], e.frame) || e.frame < 1) fail("expected a frame number of 1 or more");
        if (tok.size() < 2) fail("expected an event after the frame");
        const std::string& what = tok[1];
        // X and Y must be the last two tokens: with at = 2, "12 tap 400 300" has exactly the 4
        // tokens required. The finger2 events have one more word and pass 3.
        auto position = [&](size_t at) {
            if (tok.size() != at + 2) fail("expected X Y");
            if (!ParseFloat(tok[at], e.position.x) || !ParseFloat(tok[at + 1], e.position.y))
                fail("expected numbers for X Y");
        };
        using K = ScriptedEvent::Kind;
        if (what == "tap" || what == "down" || what == "move") {
            e.kind = what == "tap" ? K::Tap : what == "down" ? K::Down : K::Move;
            position(2);
        } else if (what == "up") {
            e.kind = K::Up;
            if (tok.size() != 2) fail("up takes no arguments");
        } else if (what == "wheel") {
            e.kind = K::Wheel;
            if (tok.size() != 3 || !ParseFloat(tok[2], e.wheel)) fail("expected wheel DY");
        } else if (what == "key") {
            e.kind = K::Key;
            if (tok.size() < 3 || tok.size() > 4) fail("expected key NAME [down|up]");
            e.key = tok[2];
            if (tok.size() == 4) {
                if (tok[3] == "down")
                    e.keyMode = 1;
                else if (tok[3] == "up")
                    e.keyMode = -1;
                else
                    fail("expected down or up after the key name");
            }
        } else if (what == "finger2") {
            if (tok.size() < 3) fail("expected finger2 down|move|up");
            if (tok[2] == "down") {
                e.kind = K::Finger2Down;
                position(3);
            } else if (tok[2] == "move") {
                e.kind = K::Finger2Move;
                position(3);
            } else if (tok[2] == "up") {
                e.kind = K::Finger2Up;
                // A position is accepted and checked here, but lifting the finger uses only its
                // id.
                if (tok.size() != 3 && tok.size() != 5) fail("expected finger2 up [X Y]");
                if (tok.size() == 5) position(3);
            } else {
                fail("expected finger2 down|move|up");
            }
        } else {
            fail("unknown event \"" + what + "\"");
        }
        script.events_.push_back(std::move(e));
    }
    // Sorted once: events of one frame keep their line order, as Add would give.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    return script;
}

ScriptedInput ScriptedInput::Load(const std::string& path) {
    std::error_code ec;
    // On Linux a folder can be opened as a stream and then reads as empty, so without this check
    // it would pass for a script with no events. If the query itself fails, the open below
    // decides.
    if (std::filesystem::is_directory(path, ec))
        throw InputScriptError(path + ": is a folder, not an input script");
    std::ifstream f(path);
    if (!f) throw InputScriptError(path + ": cannot open the input script");
    return Parse(f, path);
}

void ScriptedInput::Add(ScriptedEvent e) {
    // Kept sorted by frame; events of one frame stay in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.frame,
                               [](long f, const ScriptedEvent& x) { return f < x.frame; });
    events_.insert(at, std::move(e));
}

// Gives 0 for an empty script; parsed events start at frame 1, so 0 cannot be mistaken for one of
// them.
long ScriptedInput::LastFrame() const {
    return events_.empty() ? 0 : events_.back().frame;
}

// Feeds just the events whose frame equals the given one, in their stored order. Nothing is
// consumed or caught up: an event for a frame that is skipped is not fed later.
void ScriptedInput::FeedFrame(long frame, Input& input) const {
    auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                  [](const ScriptedEvent& x, long f) { return x.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) FeedOne(*it, input);
}

void ScriptedInput::FeedOne(const ScriptedEvent& e, Input& input) const {
    const Vector2Int screen = input.screenSize();
    const float sx = designSize.x > 0 ? float(screen.x) / float(designSize.x) : 1.0f;
    const float sy = designSize.y > 0 ? float(screen.y) / float(designSize.y) : 1.0f;
    // Script positions count y downward from the top in design units, while Input wants pixels
    // with y upward. With a design size of 960x540 and a screen of 1920x1080 both scales are 2, so
    // (100, 40) becomes (200, 1000).
    const Vector2 p{e.position.x * sx, (float(designSize.y) - e.position.y) * sy};
    using K = ScriptedEvent::Kind;
    switch (e.kind) {
        case K::Tap:
            // The move comes first because the simulated finger goes down at the last mouse
            // position. Press and release are fed together: Input shows both button edges in one
            // frame, and the touch as Began, then Ended a frame later.
            input.FeedMouseMove(p);
            input.FeedMouseButton(0, true);
            input.FeedMouseButton(0, false);
            break;
        case K::Down:
            input.FeedMouseMove(p);
            input.FeedMouseButton(0, true);
            break;
        case K::Move:
            input.FeedMouseMove(p);
            break;
        case K::Up:
            input.FeedMouseButton(0, false);
            break;
        case K::Wheel:
            input.FeedWheel(e.wheel);
            break;
        case K::Key:
            // Mode 0 passes both tests and gives a press and a release in the same frame; a
            // positive mode only presses and a negative one only releases.
            if (e.keyMode >= 0) input.FeedKey(e.key, true);
            if (e.keyMode <= 0) input.FeedKey(e.key, false);
            break;
        case K::Finger2Down:
            // Finger 1, since finger 0 is the one simulated by the mouse.
            input.FeedTouchDown(1, p);
            break;
        case K::Finger2Move:
            input.FeedTouchMove(1, p);
            break;
        case K::Finger2Up:
            input.FeedTouchUp(1);
            break;
    }
}

// Takes over the runtime's single feedInput hook, replacing one set before. The hook owns the
// script through a shared pointer, so the script outlives this call and copies of the hook share
// it.
void AttachScript(Runtime& rt, ScriptedInput script) {
    auto shared = std::make_shared<ScriptedInput>(std::move(script));
    rt.feedInput = [shared](Input& input, long frame) {
        // Each fed line is traced, so a run's log shows when the script acted.
        for (const auto& e : shared->events())
            if (e.frame == frame) LogSink::Default().Write(LogLevel::Info, "input script : " + Describe(e));
        shared->FeedFrame(frame, input);
    };
}

// Holds a reference to the runtime, which must outlive the driver. Frames in the given script
// follow the runtime's own count, so events for frames already run are not fed.
InputDriver::InputDriver(Runtime& rt, ScriptedInput script) : rt_(rt), script_(std::move(script)) {}

long InputDriver::NextFrame() const {
    // RunFrame raises the count at its start, so the coming frame is one above the current count.
    return rt_.time().frameCount() + 1;
}

void InputDriver::Next(ScriptedEvent e) {
    // Overwrites the frame of the event. Calls made without a Step between them land in the same
    // frame in call order: after 5 frames, Down and then Up both go to frame 6 and act like a Tap
    // there.
    e.frame = NextFrame();
    script_.Add(std::move(e));
}

namespace {
// Leaves the frame unset, as Next fills it in.
ScriptedEvent Event(ScriptedEvent::Kind kind, Vector2 position = {}) {
    ScriptedEvent e;
    e.kind = kind;
    e.position = position;
    return e;
}
}  // namespace

using K = ScriptedEvent::Kind;
void InputDriver::Tap(float x, float y) {
    Next(Event(K::Tap, {x, y}));
}
void InputDriver::Down(float x, float y) {
    Next(Event(K::Down, {x, y}));
}
void InputDriver::Move(float x, float y) {
    Next(Event(K::Move, {x, y}));
}
void InputDriver::Up() {
    Next(Event(K::Up));
}
void InputDriver::Wheel(float dy) {
    auto e = Event(K::Wheel);
    e.wheel = dy;
    Next(std::move(e));
}
// A positive mode presses, a negative one releases, and 0 does both within one frame.
void InputDriver::Key(const std::string& name, int mode) {
    auto e = Event(K::Key);
    e.key = name;
    e.keyMode = mode;
    Next(std::move(e));
}
void InputDriver::Finger2Down(float x, float y) {
    Next(Event(K::Finger2Down, {x, y}));
}
void InputDriver::Finger2Move(float x, float y) {
    Next(Event(K::Finger2Move, {x, y}));
}
void InputDriver::Finger2Up() {
    Next(Event(K::Finger2Up));
}

// Queued events take effect only here. Each frame's events must be fed before RunFrame, which
// raises the frame count and turns the fed events into that frame's state.
void InputDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The screen size is refreshed by the platform inside the frame; scale with the last one.
        script_.FeedFrame(NextFrame(), rt_.input());
        rt_.RunFrame();
    }
}

// Tests the condition before the first frame and again after each one, so a condition that already
// holds returns {true, 0} without running anything. With a budget of 3 it is tested up to four
// times, and {false, 3} comes back if it still fails after the third frame.
InputDriver::StepResult InputDriver::StepUntil(const std::function<bool()>& pred, int frameBudget) {
    int used = 0;
    while (!pred()) {
        if (used >= frameBudget) return {false, used};
        Step(1);
        ++used;
    }
    return {true, used};
}

}  // namespace engine
