/*
 * Adds mouse control in a fixed frame order: OnUpdate runs the base's forced move, then a drag or
 * zoom step from the flags already set, and reads the buttons last. A new press thus acts from the
 * next frame on, after OnLateUpdate has stored the pointer's world position as the reference for
 * the drag. Zooming moves a target distance by the wheel and lets the current distance ease toward
 * it.
 */
#include "Feature/Feature_Camera/Feature_Camera_Standalone.h"

#include <cmath>

#include "Utility/Runtime/Input/InputUtil.h"
#include "Utility/Runtime/Input/StandaloneInputUtil.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace Marovane::Runtime {

using Ostrel::Utility::InputUtil;
using Ostrel::Utility::StandaloneInputUtil;

namespace {
float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
float DeltaTime() {
    return engine::Runtime::HasCurrent() ? engine::Runtime::Current().time().deltaTime() : 0;
}
}  // namespace

void Feature_Camera_Standalone::OnAdd() {
    Feature_Camera::OnAdd();
    zoomRate = 15;
    zoomDampening = 5;
    currentDistance = 5;
    targetDistance = 5;
}

engine::Vector3 Feature_Camera_Standalone::PointerWorld() const {
    engine::Camera* c = camera();
    engine::Vector2 p = InputUtil::Position();
    return c ? c->ScreenToWorldPoint({p.x, p.y, 0}) : engine::Vector3{};
}

void Feature_Camera_Standalone::OnUpdate() {
    Feature_Camera::OnUpdate();
    if (isPressedMove)
        DragStep(true);
    else if (isPressedZoom)
        ZoomStep();
    InputCheck();
}

void Feature_Camera_Standalone::InputCheck() {
    if (isForceMove) return;
    if (StandaloneInputUtil::IsMiddlePressed() && !InputUtil::IsOnUI())
        isPressedMove = true;
    else if (StandaloneInputUtil::IsMiddleReleased())
        isPressedMove = false;

    if (StandaloneInputUtil::IsCtrlClick()) {
        // Both distances start from the real view size, so the zoom does not jump if the size was
        // changed elsewhere.
        currentDistance = targetDistance = ViewSize();
    } else if (StandaloneInputUtil::IsCtrlPressed() && !InputUtil::IsOnUI()) {
        isPressedZoom = true;
    } else if (StandaloneInputUtil::IsCtrlReleased()) {
        isPressedZoom = false;
        currentDistance = targetDistance = ViewSize();
    }
}

void Feature_Camera_Standalone::DragStep(bool withMovement) {
    engine::Vector3 cam = CameraPosition();
    if (withMovement) {
        engine::Vector3 w = PointerWorld();
        // If the world point under the pointer went from x = 5 to 5.5, the camera moves 0.5 to the
        // left, which brings 5 back under the pointer.
        cam.x -= w.x - lastFrameMousePosition.x;
        cam.y -= w.y - lastFrameMousePosition.y;
    }
    cameraPositionNextFrame = ClampCameraInMapRange(cam);
    SetCameraPosition(cameraPositionNextFrame);
}

void Feature_Camera_Standalone::ZoomStep() {
    maxDistance = MaxDistanceForMap();
    float dt = DeltaTime();
    // The change grows with the distance: scroll 1, a frame of 0.02 and rate 15 take 3 off a
    // target of 10, but 1.5 off a target of 5.
    targetDistance -=
        StandaloneInputUtil::MouseScroll() * dt * static_cast<float>(zoomRate) * std::fabs(targetDistance);
    if (targetDistance < minDistance)
        targetDistance = minDistance;
    else if (targetDistance > maxDistance)
        targetDistance = maxDistance;
    currentDistance += (targetDistance - currentDistance) * Clamp01(dt * zoomDampening);
    SetViewSize(currentDistance);
    UpdateCameraMoveRange();
    // Without movement this only clamps the position to the rebuilt limits, which a widened view
    // needs near the map's edge.
    DragStep(false);
}

void Feature_Camera_Standalone::OnLateUpdate() {
    Feature_Camera::OnLateUpdate();
    // Read after the camera's moves of this frame, because the world point under the pointer
    // shifts with the camera.
    if (isPressedMove) lastFrameMousePosition = PointerWorld();
}

void Feature_Camera_Standalone::ResetCameraSize(int orthographicSize) {
    currentDistance = targetDistance = static_cast<float>(orthographicSize);
}

}  // namespace Marovane::Runtime
