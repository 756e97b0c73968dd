// The free-cell search: rings of cells at one Manhattan distance around a cell, tried in a fixed
// order, each candidate checked against the map's bounds, the units on it and the job's move costs.
#include <cstdlib>

#include "DataBase/SO_Job.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

bool Feature_Event::TryGetNewPosition(Vector2Int cell, const SO_Job& job, Vector2Int& newPos,
                                      int customDistance) const {
    newPos = Vector2Int{0, 0};
    if (customDistance != -1) {
        if (customDistance < 1) return false;
        return TryGetNewPositionAtDistance(cell, job, newPos, customDistance);
    }
    for (int distance = 1; distance <= AUTO_RINGS; ++distance)
        if (TryGetNewPositionAtDistance(cell, job, newPos, distance)) return true;
    return false;
}

bool Feature_Event::TryGetNewPositionAtDistance(Vector2Int cell, const SO_Job& job, Vector2Int& newPos,
                                                int distance) const {
    for (int dx = -distance; dx <= distance; ++dx) {
        // The offsets of the ring at this dx: dy = -(d - |dx|) and dy = +(d - |dx|), lower first.
        int rest = distance - std::abs(dx);
        for (int dy : {-rest, rest}) {
            newPos = Vector2Int{cell.x + dx, cell.y + dy};
            if (VerifyPosition(job, newPos)) return true;
            if (rest == 0) break;
        }
    }
    return false;
}

bool Feature_Event::VerifyPosition(const SO_Job& job, Vector2Int newPos) const {
    if (newPos.x < 0 || newPos.y < 0) return false;
    int level = Global::DATA ? Global::DATA->CurrentLevelID : 0;
    auto* map = SO_Map::DB().Find(level);
    if (!map || newPos.x >= (*map)->size.x || newPos.y >= (*map)->size.y) return false;
    std::shared_ptr<Role> holder;
    if (Global::ROLE && Global::ROLE->HadRole(newPos, holder)) return false;
    auto terrain = Global::MAP ? Global::MAP->GetTerrainInfo(newPos) : nullptr;
    if (!terrain || terrain->cost[job.moveType] > job.moveStep) return false;
    return true;
}

}  // namespace Marovane::Runtime
