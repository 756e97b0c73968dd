/*
 * Runs the base camera's frame first, then applies at most one gesture, drag before zoom, unless a
 * forced move is active.
 */
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"

#include "Utility/Runtime/Input/InputUtil.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::InputUtil;
using Ostrel::Utility::MobileInputUtil;

void Feature_Camera_Mobile::OnUpdate() {
    Feature_Camera::OnUpdate();
    if (isForceMove) return;
    if (MobileInputUtil::isDragging && !InputUtil::IsOnUI()) {
        engine::Vector3 p = CameraPosition();
        engine::Vector2 m = MobileInputUtil::moveVector;
        // The camera moves against the finger so that the map moves with it: 220 pixels to the
        // right shift the view two cells to the left.
        SetCameraPosition(ClampCameraInMapRange(
            engine::Vector3{p.x - m.x / PIXELS_PER_CELL, p.y - m.y / PIXELS_PER_CELL, p.z}));
    } else if (MobileInputUtil::isZooming && !InputUtil::IsOnUI()) {
        maxDistance = MaxDistanceForMap();
        // The divisor is negative, so a positive zoomDistance makes the view smaller, which zooms
        // in.
        float size = ViewSize() + MobileInputUtil::zoomDistance / ZOOM_DIVISOR;
        if (size < minDistance)
            size = minDistance;
        else if (size > maxDistance)
            size = maxDistance;
        SetViewSize(size);
        // The limits depend on the size just set, so they are rebuilt before the position is
        // clamped.
        UpdateCameraMoveRange();
        SetCameraPosition(ClampCameraInMapRange(CameraPosition()));
    }
}

}  // namespace Marovane::Runtime
