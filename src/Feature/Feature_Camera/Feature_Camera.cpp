/*
 * Eases the camera toward a target a little each frame and keeps the limits that hold the view on
 * the map. AsyncForceMove sets a fixed target for OnUpdate and its callers wait on forceMoveOver,
 * while StartForceLookAt makes OnLateUpdate chase a unit. The limits depend on map size, view size
 * and aspect, so UpdateCameraMoveRange has to run after one of them changes and before a position
 * is clamped.
 */
#include "Feature/Feature_Camera/Feature_Camera.h"

#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"

#include <cmath>

#include "Data/Role/Role.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Map.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Global.h"
#include "UI/Screen/ScreenUtil.h"
#include "UI/View/UI_Role_View.h"
#include "engine/async/Waits.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace Marovane::Runtime {

using Ostrel::UI::ScreenUtil;

namespace {

float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

float DeltaTime() {
    return engine::Runtime::HasCurrent() ? engine::Runtime::Current().time().deltaTime() : 0;
}

// Width over height of the letterboxed view; 0 before any camera was letterboxed.
float ViewAspect() {
    return ScreenUtil::ScreenHeight > 0 ? ScreenUtil::ScreenWidth / ScreenUtil::ScreenHeight : 0;
}

// A range whose bounds crossed (the map is smaller than the view) holds only its middle, so the
// view stays put instead of jumping between the two bounds.
float ClampAxis(float v, float lo, float hi) {
    // A map 10 wide under a view with half-width 8 gives lo 8 and hi 2, so the result is 5, the
    // middle of the map.
    if (lo > hi) return (lo + hi) * 0.5f;
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

engine::Camera* Feature_Camera::camera() const {
    engine::GameObject* g = cameraTransform.get();
    return g ? g->GetComponent<engine::Camera>() : nullptr;
}

float Feature_Camera::ViewSize() const {
    auto* c = camera();
    return c ? c->orthographicSize : 0;
}

void Feature_Camera::SetViewSize(float size) {
    if (auto* c = camera()) c->orthographicSize = size;
}

engine::Vector3 Feature_Camera::CameraPosition() const {
    engine::GameObject* g = cameraTransform.get();
    return g ? g->position() : engine::Vector3{};
}

void Feature_Camera::SetCameraPosition(engine::Vector3 p) {
    if (engine::GameObject* g = cameraTransform.get()) g->setPosition(p);
}

void Feature_Camera::OnAdd() {
    cameraTransform = Global::MAIN_CAMERA ? Global::MAIN_CAMERA->gameObject() : nullptr;
    engine::Vector3 p = CameraPosition();
    SetCameraPosition({10, 12, p.z});
    minDistance = 2;
    maxDistance = 20;
}

void Feature_Camera::OnUpdate() {
    if (isForceMove) {
        // Following is switched off while a forced move runs, or OnLateUpdate would pull the
        // camera away from it in the same frame.
        forceLookAt = false;
        ForceMoveUpdate();
    }
}

void Feature_Camera::CancelForceMove() {
    isForceMove = false;
    forceMoveOver = true;
}

void Feature_Camera::ForceMoveUpdate() {
    float speed = SO_Config::CONFIG ? SO_Config::CONFIG->FORCE_MOVE_CAMERA_SPEED : 0;
    // Each frame covers a share of the remaining way: speed 5 and a frame of 0.02 give t = 0.1, so
    // a gap of 10 shrinks to 9. Clamping t keeps a long frame from overshooting the target.
    float t = Clamp01(DeltaTime() * speed);
    engine::Vector3 next{forceCurPos.x + (forceEndPos.x - forceCurPos.x) * t,
                         forceCurPos.y + (forceEndPos.y - forceCurPos.y) * t,
                         forceCurPos.z + (forceEndPos.z - forceCurPos.z) * t};
    forceStep = {next.x - forceCurPos.x, next.y - forceCurPos.y, next.z - forceCurPos.z};
    float ax = std::fabs(forceStep.x), ay = std::fabs(forceStep.y);
    // Both thresholds measure this frame's step, not the distance left. At 0.1 the waiting callers
    // go on while the camera still glides; at 0.00035 the move itself ends.
    if (ax <= 0.1f && ay <= 0.1f) forceMoveOver = true;
    engine::Vector3 cam = CameraPosition();
    // Without a config the speed is 0 and so is the step, which makes the camera jump to the
    // target at once.
    if (ax <= 0.00035f && ay <= 0.00035f) {
        isForceMove = false;
        SetCameraPosition({forceEndPos.x, forceEndPos.y, cam.z});
        return;
    }
    engine::Vector3 p = forceCurPos;
    // An axis whose step is already tiny rests while the other one catches up; the final snap
    // closes what is left.
    if (ax > 0.00035f) p.x += forceStep.x;
    if (ay > 0.00035f) p.y += forceStep.y;
    forceCurPos = ClampCameraInMapRange(p);
    SetCameraPosition(forceCurPos);
}

engine::Task<void> Feature_Camera::AsyncForceMove(Vector2Int cellPosition) {
    // A forced move and following exclude each other; the newer request wins at once.
    EndForceLookAt();
    isForceMove = true;
    forceMoveOver = false;
    engine::Vector3 world = Global::MAP ? Global::MAP->GetWorldPosition(cellPosition) : engine::Vector3{};
    // The target has to be clamped like each step is. With a target outside the range the camera
    // would stop at the edge, the step would never shrink and the move would not end.
    forceEndPos = ClampCameraInMapRange(world);
    forceCurPos = CameraPosition();
    if (Global::MAP) Global::MAP->PrintCursor(cellPosition);
    // A camera feature removed meanwhile releases its callers too.
    // The wait is a named object: temporaries with destructors inside a co_await expression are
    // not safe with this compiler.
    std::weak_ptr<char> alive = alive_;
    // The expiry test comes first: once the feature is destroyed, the short circuit keeps the
    // condition from reading forceMoveOver through a dangling pointer.
    auto wait = engine::WaitUntil([this, alive] { return alive.expired() || forceMoveOver; }, 200);
    co_await wait;
}

engine::Task<void> Feature_Camera::AsyncReset(int orthographicSize, Vector2Int cellPosition, int levelID) {
    // The size is set before UpdateMapSize because the limits are computed from it, and the move
    // clamps its target with those limits. A size of 4 or less keeps the present zoom.
    if (orthographicSize > 4) {
        SetViewSize(static_cast<float>(orthographicSize));
        ResetCameraSize(orthographicSize);
    }
    Feature_Camera* game = Global::CAMERA ? static_cast<Feature_Camera*>(Global::CAMERA) : this;
    game->UpdateMapSize(levelID);
    co_await AsyncForceMove(cellPosition);
}

void Feature_Camera::UpdateMapSize(int levelID) {
    const auto* map = SO_Map::DB().Find(levelID);
    // An unknown level keeps the previous map size, but the limits are still recomputed, since the
    // view size may have changed.
    if (map && *map) {
        currentMapWidth = (*map)->size.x;
        currentMapHeight = (*map)->size.y;
    }
    UpdateCameraMoveRange();
}

void Feature_Camera::SetMapSize(int width, int height) {
    currentMapWidth = width;
    currentMapHeight = height;
    UpdateCameraMoveRange();
}

void Feature_Camera::UpdateCameraMoveRange() {
    // The view size is half the view's height. Size 5 at aspect 1.6 on a map of 30 by 20 lets x
    // run from 8 to 22 and y from 5 to 15.
    float s = ViewSize();
    minPositionY = s;
    maxPositionY = static_cast<float>(currentMapHeight) - s;
    float halfWidth = s * ViewAspect();
    minPositionX = halfWidth;
    maxPositionX = static_cast<float>(currentMapWidth) - halfWidth;
}

engine::Vector3 Feature_Camera::ClampCameraInMapRange(engine::Vector3 position) const {
    return {ClampAxis(position.x, minPositionX, maxPositionX),
            ClampAxis(position.y, minPositionY, maxPositionY), CameraPosition().z};
}

// Turns the half-width formula around: a map 32 wide at aspect 1.6 allows 16 / 1.6 = 10. Height is
// not considered, so a view taller than the map is left to ClampAxis to centre.
float Feature_Camera::MaxDistanceForMap() const {
    float aspect = ViewAspect();
    float d = aspect > 0 ? static_cast<float>(currentMapWidth) * 0.5f / aspect : 0;
    return d < minDistance ? minDistance : d;
}

void Feature_Camera::StartForceLookAt(const std::shared_ptr<Role>& targetRole) {
    if (!targetRole || !targetRole->ViewRoot) return;
    lookAtTarget = targetRole;
    forceLookAt = true;
}

void Feature_Camera::EndForceLookAt() {
    // lookAtTarget shares ownership of the unit, so it is released here and not just ignored.
    lookAtTarget.reset();
    forceLookAt = false;
}

void Feature_Camera::OnLateUpdate() {
    if (!forceLookAt || !lookAtTarget) return;
    if (isForceMove) CancelForceMove();
    UI_Role_View* view = lookAtTarget->ViewRoot.get();
    if (!view) return;
    engine::GameObject* body = view->roleTransform ? view->roleTransform : view->gameObject();
    engine::Vector3 target = ClampCameraInMapRange(body->position());
    bool fast = Global::SETTING && Global::SETTING->SetData().高速移动;
    // A unit without a job gives speed 0, hence t = 0, and the camera stays where it is.
    int speed =
        lookAtTarget->Job ? (fast ? lookAtTarget->Job->moveSpeedFast : lookAtTarget->Job->moveSpeed) : 0;
    float t = Clamp01(DeltaTime() * static_cast<float>(speed));
    engine::Vector3 cam = CameraPosition();
    SetCameraPosition({cam.x + (target.x - cam.x) * t, cam.y + (target.y - cam.y) * t, cam.z});
}

}  // namespace Marovane::Runtime
