/*
 * Starts the current unit's walk to the clicked cell once a path has been found.
 */
#include "Feature/Operate/Select/State_Moving.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Job.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime::Operate {

engine::Task<void> State_Moving::OnEnterAsync() {
    // Copied before the search is awaited, so a later click cannot change the target.
    const engine::Vector3Int click = Global::INPUT->currentFrameClickCellPosition;
    const Vector2Int target{click.x, click.y};
    std::shared_ptr<Role> walker = CurrentRole();
    if (!walker) co_return;
    walker->UpdateEnemyFactions();
    // A unit without a job searches with 0 move steps.
    co_await Global::MAP->GetMinPath(walker, walker->CellPosCurrent, target,
                                     walker->Job ? walker->Job->moveStep : 0, false);
    Global::MAP->PrintMoveArrow();
    Global::ROLE->Move();
}

}  // namespace Marovane::Runtime::Operate
