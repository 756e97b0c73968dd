#pragma once
// The touch tracker: all per-frame touch facts of the game and the small state machine that tells
// taps, drags and pinches apart. Refreshed once per frame by the game world, before any feature runs,
// so every reader sees the same facts during a frame. Positions are screen pixels.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace Ostrel::Utility {

class FSM;

class MobileInputUtil {
public:
    static std::unique_ptr<Ostrel::Utility::FSM> FSM;
    static int lastTouchCount;
    static float lastDistance;     // squared finger distance at the previous zoom step
    static float currentDistance;  // squared finger distance at the latest zoom step
    static engine::Vector2 lastPosition;
    static engine::Vector2 currentPosition;  // the pointer position of the whole game
    static float zoomDistance;
    static engine::Vector2 moveVector;
    static bool isClickBegin;
    static bool isClickEnd;
    static bool isPressed;
    static bool isDragging;
    static bool isZooming;
    // This frame's touches, including one that ended in this frame.
    static std::vector<engine::Touch> activeTouches;

    // The per-frame refresh from the engine's input feed.
    static void OnUpdate();
    static void OnUpdate(const engine::Input& input);

    static int TouchCount() { return static_cast<int>(activeTouches.size()); }
    static const engine::Touch& FirstTouch() { return activeTouches.at(0); }
    // dx² + dy², no square root.
    static float GetSquaredDistance(engine::Vector2 a, engine::Vector2 b);

    // Forgets the machine and every fact (a fresh run, or a test).
    static void Reset();
};

}  // namespace Ostrel::Utility
