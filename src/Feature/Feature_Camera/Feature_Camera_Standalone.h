#pragma once
// The mouse camera, the desktop form of the camera feature: a middle-button drag keeps the map point
// under the pointer, and Ctrl with the wheel zooms smoothly. The game adds the touch camera; this
// variant is kept for a desktop build that wants the middle button.
#include "Feature/Feature_Camera/Feature_Camera.h"

namespace Marovane::Runtime {

class Feature_Camera_Standalone : public Feature_Camera {
public:
    void OnAdd() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void ResetCameraSize(int orthographicSize) override;

    bool isPressedMove = false;
    engine::Vector3 cameraPositionNextFrame{};
    engine::Vector3 lastFrameMousePosition{};
    bool isPressedZoom = false;
    int zoomRate = 15;
    float zoomDampening = 5;
    float currentDistance = 5, targetDistance = 5;

private:
    engine::Vector3 PointerWorld() const;
    void DragStep(bool withMovement);
    void ZoomStep();
    void InputCheck();
};

}  // namespace Marovane::Runtime
