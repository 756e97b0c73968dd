/*
 * Stateless polling: each query asks the current runtime's input object afresh and keeps nothing
 * between calls, so no refresh has to run first, unlike the touch tracker.
 */
#include "Utility/Runtime/Input/StandaloneInputUtil.h"

#include "engine/core/Runtime.h"

namespace Ostrel::Utility {

namespace {
// Looked up on every call rather than cached, so a query follows whichever runtime is current.
const engine::Input& In() {
    return engine::Runtime::Current().input();
}
constexpr const char* kLeftCtrl = "left ctrl";
constexpr const char* kRightCtrl = "right ctrl";
}  // namespace

float StandaloneInputUtil::MouseScroll() {
    return In().mouseScrollDelta();
}
// Read straight from the input, independent of MobileInputUtil::currentPosition.
engine::Vector2 StandaloneInputUtil::Position() {
    return In().mousePosition();
}
bool StandaloneInputUtil::IsLeftClick() {
    return In().GetMouseButtonDown(0);
}
bool StandaloneInputUtil::IsRightClick() {
    return In().GetMouseButtonDown(1);
}
bool StandaloneInputUtil::IsMiddleClick() {
    return In().GetMouseButtonDown(2);
}
bool StandaloneInputUtil::IsCtrlClick() {
    return In().GetKeyDown(kLeftCtrl) || In().GetKeyDown(kRightCtrl);
}
bool StandaloneInputUtil::IsLeftPressed() {
    return In().GetMouseButton(0);
}
bool StandaloneInputUtil::IsRightPressed() {
    return In().GetMouseButton(1);
}
bool StandaloneInputUtil::IsMiddlePressed() {
    return In().GetMouseButton(2);
}
bool StandaloneInputUtil::IsCtrlPressed() {
    return In().GetKey(kLeftCtrl) || In().GetKey(kRightCtrl);
}
bool StandaloneInputUtil::IsLeftReleased() {
    return In().GetMouseButtonUp(0);
}
bool StandaloneInputUtil::IsRightReleased() {
    return In().GetMouseButtonUp(1);
}
bool StandaloneInputUtil::IsMiddleReleased() {
    return In().GetMouseButtonUp(2);
}
// The keys are tested separately: letting go of left Ctrl while right Ctrl stays down gives true
// here, and IsCtrlPressed is still true through the right key.
bool StandaloneInputUtil::IsCtrlReleased() {
    return In().GetKeyUp(kLeftCtrl) || In().GetKeyUp(kRightCtrl);
}

}  // namespace Ostrel::Utility
