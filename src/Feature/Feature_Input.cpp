/*
 * Narrows a frame's click down in stages: press or lift, not over the UI, inside the camera's
 * view, inside the map, then what lies on the cell. A stage that fails ends the update with the
 * target flags still cleared, though IsClick may already be true. The unit lookup comes before the
 * terrain decision, which needs its answer.
 */
#include "Feature/Feature_Input.h"

#include "DataBase/SO_Config.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Database.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Tilemap.h"

namespace Marovane::Runtime {

using Ostrel::Utility::InputUtil;
using Ostrel::Utility::MobileInputUtil;

void Feature_Input::ClearFlags() {
    IsClickTerrain = false;
    IsClickPlayerMoveRange = false;
    IsClickPlayerAttackRange = false;
    IsClickPlayerAwakeRange = false;
    IsClickPlayerHealRange = false;
    IsClickPlayerSwapRange = false;
    IsClickRole = false;
    IsClickCurrentRole = false;
    IsClickControllableRole = false;
    IsClickUnControllableRole = false;
}

void Feature_Input::IsRangeTile(Vector2Int cell) {
    if (!Global::MAP || !Global::DATABASE) return;
    engine::Tilemap* range = Global::MAP->tilemapRange.get();
    if (!range) return;
    engine::TilePtr tile = range->GetTile({cell.x, cell.y, 0});
    if (!tile) return;
    Feature_Map& map = *Global::MAP;
    const Feature_Database& db = *Global::DATABASE;
    // Comparing pointers works because TileOf caches one engine tile per definition; an overlay
    // that is not configured matches nothing.
    auto is = [&](const std::shared_ptr<SO_Tile>& overlay) { return overlay && tile == map.TileOf(overlay); };
    IsClickPlayerMoveRange = is(db.moveRangePlayer);
    IsClickPlayerAwakeRange = is(db.awakeRange);
    IsClickPlayerAttackRange = is(db.attackRange);
    IsClickPlayerHealRange = is(db.healRange);
    IsClickPlayerSwapRange = is(db.swapRange);
}

void Feature_Input::OnUpdate() {
    ClearFlags();
    IsClick = IsDownMode ? MobileInputUtil::isClickBegin : MobileInputUtil::isClickEnd;
    if (!IsClick || InputUtil::IsOnUI()) return;

    if (!Global::MAIN_CAMERA) return;
    engine::Vector2 p = MobileInputUtil::currentPosition;
    engine::Vector3 v = Global::MAIN_CAMERA->ScreenToViewportPoint({p.x, p.y, 0});
    // The viewport runs from 0 to 1 on both axes, and a point exactly on the edge is rejected.
    if (!(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)) return;

    if (!Global::MAP) return;
    bool inMap = Global::MAP->TryGetClickCellPosition(currentFrameClickCellPosition);
    if (!inMap) return;
    Vector2Int cell{currentFrameClickCellPosition.x, currentFrameClickCellPosition.y};

    bool isControllable = false, isCurrent = false;
    // The registry's lookup also makes the unit on the cell its clicked unit.
    IsClickRole = Global::ROLE && Global::ROLE->DetectClickRoleType(cell, isControllable, isCurrent);
    IsClickCurrentRole = isCurrent;
    // Runs with a unit on the cell too, so a unit standing in the attack range raises both the
    // unit flag and the attack-range flag.
    IsRangeTile(cell);

    if (IsClickRole) {
        // The current unit counts as neither kind, so at most one of the current, controllable and
        // uncontrollable flags is set.
        IsClickControllableRole = !IsClickCurrentRole && isControllable;
        IsClickUnControllableRole = !IsClickCurrentRole && !isControllable;
    } else {
        // An empty awake-range cell is a terrain click.
        IsClickTerrain = !(IsClickPlayerMoveRange || IsClickPlayerAttackRange || IsClickPlayerHealRange ||
                           IsClickPlayerSwapRange);
    }

    Global::MAP->SetTerrainInfo(cell);
    if (IsClickRole && Global::AUDIO && SO_Config::CONFIG)
        Global::AUDIO->PlaySound(SO_Config::CONFIG->soundClickRole);
}

}  // namespace Marovane::Runtime
