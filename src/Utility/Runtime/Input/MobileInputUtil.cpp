#include "Utility/Runtime/Input/MobileInputUtil.h"

#include "Utility/Runtime/FSM/FSM.h"
#include "engine/core/Runtime.h"

namespace Ostrel::Utility {

std::unique_ptr<FSM> MobileInputUtil::FSM;
int MobileInputUtil::lastTouchCount = 0;
float MobileInputUtil::lastDistance = 0;
float MobileInputUtil::currentDistance = 0;
engine::Vector2 MobileInputUtil::lastPosition;
engine::Vector2 MobileInputUtil::currentPosition;
float MobileInputUtil::zoomDistance = 0;
engine::Vector2 MobileInputUtil::moveVector;
bool MobileInputUtil::isClickBegin = false;
bool MobileInputUtil::isClickEnd = false;
bool MobileInputUtil::isPressed = false;
bool MobileInputUtil::isDragging = false;
bool MobileInputUtil::isZooming = false;
std::vector<engine::Touch> MobileInputUtil::activeTouches;

void MobileInputUtil::OnUpdate() {
    OnUpdate(engine::Runtime::Current().input());
}

void MobileInputUtil::OnUpdate(const engine::Input& input) {
    activeTouches = input.touches();
    const int count = TouchCount();
    isPressed = count > 0;
    isClickBegin = count == 1 && activeTouches[0].phase == engine::TouchPhase::Began;
    // isDragging still holds the previous frame's state here: the lift that ends a drag is no click.
    isClickEnd = !isDragging && count == 1 && activeTouches[0].phase == engine::TouchPhase::Ended;
    if (FSM) FSM->Update();
}

float MobileInputUtil::GetSquaredDistance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

void MobileInputUtil::Reset() {
    FSM.reset();
    lastTouchCount = 0;
    lastDistance = currentDistance = zoomDistance = 0;
    lastPosition = currentPosition = moveVector = {};
    isClickBegin = isClickEnd = isPressed = isDragging = isZooming = false;
    activeTouches.clear();
}

}  // namespace Ostrel::Utility
