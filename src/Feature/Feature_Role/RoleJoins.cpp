/*
 * Passes requests from walking and acting units on to the camera, audio and event features. Each
 * function checks the global pointer it needs and does nothing when that is null, so callers need
 * no checks of their own.
 */
#include "Feature/Feature_Role/RoleJoins.h"

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Event.h"
#include "Feature/Global.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/render/Camera.h"

namespace Marovane::Runtime::RoleJoins {

using Ostrel::Utility::DebugUtil;

namespace {
// A number too long for the buffer is cut off by snprintf, not written past its end.
std::string Text(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}
}  // namespace

void FollowIfNearEdge(const std::shared_ptr<Role>& role, Vector2Int targetCell) {
    if (!Global::MAIN_CAMERA) return;
    const engine::Vector3 v = Global::MAIN_CAMERA->WorldToViewportPoint(
        {static_cast<float>(targetCell.x), static_cast<float>(targetCell.y), 0.0f});
    // The viewport runs from 0 to 1 on both axes: a target at (0.85, 0.5) starts the follow, one
    // at (0.5, 0.5) returns here.
    if (!(v.y >= 0.8f || v.x >= 0.8f || v.x <= 0.2f || v.y <= 0.2f)) return;
    DebugUtil::Log("目标位置 (" + std::to_string(targetCell.x) + ", " + std::to_string(targetCell.y) +
                       ") 在摄像机外 (" + Text(v.x) + ", " + Text(v.y) + ", " + Text(v.z) +
                       "), 启动摄像机追踪!",
                   DebugUtil::浅绿);
    if (Global::CAMERA) Global::CAMERA->StartForceLookAt(role);
}

void EndFollow() {
    if (Global::CAMERA) Global::CAMERA->EndForceLookAt();
}

void PlayMoveSound(const std::string& clipID) {
    if (Global::AUDIO) Global::AUDIO->PlaySound(clipID, true);
}

void StopMoveSound(const std::string& clipID) {
    if (Global::AUDIO) Global::AUDIO->StopSound(clipID);
}

engine::Task<void> ActionEndEvents() {
    // Awaited, so this task completes only after the events have run.
    if (Global::EVENT) co_await Global::EVENT->Execute(EM_GameEvent_TriggerTime::角色行动结束时);
}

}  // namespace Marovane::Runtime::RoleJoins
