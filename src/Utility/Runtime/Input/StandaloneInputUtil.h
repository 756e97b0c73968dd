#pragma once
// Direct mouse and keyboard polling for the desktop camera (middle-button drag, Ctrl and wheel zoom).
// Buttons: 0 left, 1 right, 2 middle. A Ctrl key is either of "left ctrl" and "right ctrl".
#include "engine/core/Math.h"

namespace Ostrel::Utility {

class StandaloneInputUtil {
public:
    static float MouseScroll();
    static engine::Vector2 Position();
    static bool IsLeftClick();
    static bool IsRightClick();
    static bool IsMiddleClick();
    static bool IsCtrlClick();
    static bool IsLeftPressed();
    static bool IsRightPressed();
    static bool IsMiddlePressed();
    static bool IsCtrlPressed();
    static bool IsLeftReleased();
    static bool IsRightReleased();
    static bool IsMiddleReleased();
    static bool IsCtrlReleased();
};

}  // namespace Ostrel::Utility
