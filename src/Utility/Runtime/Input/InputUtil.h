#pragma once
// The input facade the game calls: pointer position, click begin, pressed, released, and whether the
// pointer is over the UI. A left-button click on the desktop arrives as a single simulated touch, so
// phones and desktops go through one path.
#include <functional>
#include <vector>

#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace Ostrel::Utility {

class InputUtil {
public:
    // The UI event system's ray cast: fills `hits` with the UI objects under a screen position, in
    // the event system's order. Set by the UI root when it is made.
    using Raycaster = std::function<void(engine::Vector2, std::vector<engine::GameObject*>& hits)>;

    // Called once by the start-up task for input: touch input with the mouse simulated as a touch,
    // and the touch state machine entered in its no-touch state.
    static void Init();

    static engine::Vector2 Position() { return MobileInputUtil::currentPosition; }
    static bool IsClick() { return MobileInputUtil::isClickBegin; }
    static bool IsPressed() { return MobileInputUtil::isPressed; }
    static bool IsReleased() { return MobileInputUtil::isClickEnd; }
    // Whether any UI object lies under the pointer.
    static bool IsOnUI();
    // Whether a UI object under the pointer carries a T; the first hit that has one decides.
    template <class T>
    static bool IsPointerOver() {
        Cast();
        for (auto* hit : raycastResults)
            if (hit && hit->GetComponent<T>()) return true;
        return false;
    }

    static void SetRaycaster(Raycaster raycaster) { raycaster_ = std::move(raycaster); }

private:
    static void Cast();
    static Raycaster raycaster_;
    // Reused by every ray cast, so the per-frame checks of list screens allocate nothing.
    static std::vector<engine::GameObject*> raycastResults;
};

}  // namespace Ostrel::Utility
