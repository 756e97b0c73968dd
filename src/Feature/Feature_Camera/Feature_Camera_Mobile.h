#pragma once
// The touch camera, the game's camera feature: one-finger drag moves the view (110 screen pixels
// per cell), a two-finger pinch zooms it. On the desktop the left button drags, as one simulated
// touch. Both are ignored during a forced move and while the pointer is over the UI.
#include "Feature/Feature_Camera/Feature_Camera.h"

namespace Marovane::Runtime {

class Feature_Camera_Mobile : public Feature_Camera {
public:
    static constexpr float PIXELS_PER_CELL = 110;
    static constexpr float ZOOM_DIVISOR = -850000;

    void OnUpdate() override;
};

}  // namespace Marovane::Runtime
