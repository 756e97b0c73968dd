/*
 * Moves a unit's view by frame time along one-cell legs and changes to the next leg once a target
 * is passed. Move loads the path and starts the walk, Update advances the view while isMoving
 * holds, and SetNextTarget closes a leg, then either turns into the next one or calls Over to
 * finish. The unit, the legs and the index kept in the members carry the walk from one frame to
 * the next.
 */
#include "Feature/Feature_Role/RoleControllerMove.h"

#include <cmath>

#include "Data/Role/Role.h"
#include "DataBase/SO_Job.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/RoleControllerAnime.h"
#include "Feature/Feature_Role/RoleJoins.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Global.h"
#include "UI/View/UI_Role_View.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime {

namespace {

// Null for a null unit and for one whose view is gone. Callers ask again each time, because the
// view can vanish between frames.
engine::GameObject* ViewObject(const std::shared_ptr<Role>& role) {
    UI_Role_View* view = role ? role->ViewRoot.get() : nullptr;
    return view ? view->gameObject() : nullptr;
}

bool FastWalk() {
    return Global::SETTING && Global::SETTING->SetData().高速移动;
}

float FrameTime() {
    return engine::Runtime::HasCurrent() ? engine::Runtime::Current().time().deltaTime() : 0.0f;
}

}  // namespace

void RoleControllerMove::Move(const std::shared_ptr<Role>& role, RoleControllerAnime& anime,
                              const std::vector<Vector2Int>& moveDirections) {
    currentRole = role;
    moveIndex = 0;
    const SO_Job* job = role && role->Job ? role->Job.get() : nullptr;
    // The speed is read once here, so switching the setting in the middle of a walk takes effect
    // from the next one.
    moveSpeed = job ? static_cast<float>(FastWalk() ? job->moveSpeedFast : job->moveSpeed) : 0.0f;
    directions.clear();
    for (Vector2Int d : moveDirections)
        directions.push_back({static_cast<float>(d.x), static_cast<float>(d.y)});
    engine::GameObject* view = ViewObject(role);
    // A unit that is not drawn has nowhere to walk.
    if (directions.empty() || !view) return;
    // Targets are built by adding legs to the start: a view at (3.5, 2.5) with a first leg (0, 1)
    // heads for (3.5, 3.5), again a cell centre.
    startPosition = view->position().xy();
    targetPosition = startPosition + directions[0];
    anime.SetRoleAnime(role, false, false, directions[0]);
    isMoving = true;
    if (job) RoleJoins::PlayMoveSound(job->soundMove);
}

void RoleControllerMove::Update(RoleControllerAnime& anime) {
    if (!isMoving || directions.empty()) return;
    engine::GameObject* view = ViewObject(currentRole);
    if (!view) {
        // The view went (a death or an event) in the middle of the walk: nothing is left to move.
        RoleJoins::EndFollow();
        // Over is not reached on this path, so the follow, the flag and the sound are ended here;
        // no idle look is set and no terrain attribute is refreshed.
        isMoving = false;
        if (currentRole && currentRole->Job) RoleJoins::StopMoveSound(currentRole->Job->soundMove);
        return;
    }
    const engine::Vector2 d = directions[size_t(moveIndex)];
    // At a speed of 5 and a frame of 0.02 seconds the view advances 0.1 of a cell.
    const float step = FrameTime() * moveSpeed;
    engine::Vector3 p = view->position();
    p.x = p.x + d.x * step;
    p.y = p.y + d.y * step;
    view->setPosition(p);
    bool passed = false;
    // Only the leg's own axis is compared. The components are 0, 1 or -1, so a threshold of 0.5
    // picks the axis and sign without an exact float comparison.
    if (d.y > 0.5f)
        passed = p.y > targetPosition.y;
    else if (d.y < -0.5f)
        passed = p.y < targetPosition.y;
    else if (d.x < -0.5f)
        passed = p.x < targetPosition.x;
    else if (d.x > 0.5f)
        passed = p.x > targetPosition.x;
    if (passed) SetNextTarget(anime);
}

void RoleControllerMove::SetNextTarget(RoleControllerAnime& anime) {
    moveIndex += 1;
    engine::GameObject* view = ViewObject(currentRole);
    if (view) {
        // Snapping drops the overshoot of the last frame, so errors do not add up over the legs.
        view->localPosition.x = targetPosition.x;
        view->localPosition.y = targetPosition.y;
        // Floor matters for negative coordinates: a centre at -0.5 lies in cell -1, while a plain
        // cast would give 0.
        currentRole->CellPosCurrent = {static_cast<int>(std::floor(view->localPosition.x)),
                                       static_cast<int>(std::floor(view->localPosition.y))};
    }
    if (Global::MAP && currentRole) Global::MAP->ClearRangeAtPos(currentRole->CellPosCurrent);
    // The index has already advanced: after the last of three legs it is 3, and the walk must end
    // before directions is read with it.
    if (moveIndex >= static_cast<int>(directions.size())) {
        Over(anime);
        return;
    }
    startPosition = targetPosition;
    targetPosition = targetPosition + directions[size_t(moveIndex)];
    anime.SetRoleAnime(currentRole, false, false, directions[size_t(moveIndex)]);
}

void RoleControllerMove::Over(RoleControllerAnime& anime) {
    RoleJoins::EndFollow();
    isMoving = false;
    if (currentRole && currentRole->Job) RoleJoins::StopMoveSound(currentRole->Job->soundMove);
    anime.SetRoleAnime(currentRole, true, false);
    // Done once per walk, after SetNextTarget has written the final cell; the cells passed on the
    // way do not trigger it.
    if (currentRole) currentRole->UpdateTerrainAttribute();
}

void RoleControllerMove::MoveNone(const std::shared_ptr<Role>& role, RoleControllerAnime& anime) {
    currentRole = role;
    anime.SetRoleAnime(role, true, false);
}

void RoleControllerMove::Teleport(const std::shared_ptr<Role>& role, Vector2Int cell) {
    currentRole = role;
    // The half cell puts the view on the centre: cell (3, 2) gives (3.5, 2.5), which floors back
    // to (3, 2).
    if (engine::GameObject* view = ViewObject(role))
        view->localPosition = {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0.0f};
}

}  // namespace Marovane::Runtime
