/*
 * Turns a reinforcement record into units on the map. Handler decides which cells are wanted and
 * awaits Place for one unit at a time; Place asks GeneratePosition for a cell and hands it to
 * GenerateRole, which moves the camera and then brings back a benched member or creates a unit.
 * Because these steps are awaited in turn, the cell for a later unit is searched after the earlier
 * one has been dealt with.
 */
#include "GameEvent/Action/Action_Reinforce.h"

#include <algorithm>
#include <cstdlib>

#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "DataBase/AssetReader.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Robot.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "GameEvent/Action/ActionTargets.h"
#include "GameEvent/GameEventCheck.h"
#include "GameEvent/GameEventRead.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/async/Waits.h"

namespace Marovane::Runtime::GameEvent {

using Ostrel::Utility::DebugUtil;

namespace {
constexpr double kPlaceGap = 0.1;

// The party member that a player-faction placement of a character brings back: the first one of
// the character that is no soldier and is off the map.
std::shared_ptr<Player> BenchedMember(const Feature_Role& roles, const SO_OriginRole& origin) {
    // Soldiers and units of other factions are not looked up among the party, so GenerateRole
    // creates a new unit for them.
    if (origin.faction != EM_Faction::玩家 || origin.isSoldier) return nullptr;
    for (const auto& [id, player] : roles.Players())
        if (!player->IsSoldier && !player->IsGoMap && player->Database && player->Database->id == origin.id)
            return player;
    return nullptr;
}
}  // namespace

std::shared_ptr<SO_Action> SO_Action_Reinforce::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Reinforce>();
    a->nearTargetRole = r.Enum<EM_Role>("nearTargetRole");
    a->atLastDeadPosition = r.Flag("atLastDeadPosition");
    a->atLastKillerPosition = r.Flag("atLastKillerPosition");
    a->originRoleList = ReadOriginList(r, "originRoleList");
    return a;
}

void SO_Action_Reinforce::Check(GameEventCheck& check) const {
    check.Role(nearTargetRole, "nearTargetRole");
    if (originRoleList.empty()) check.Problem("originRoleList", "援兵没有配置角色");
    for (size_t i = 0; i < originRoleList.size(); ++i)
        if (originRoleList[i]) check.Origin(*originRoleList[i], "originRoleList[" + std::to_string(i) + "]");
}

engine::Task<void> Logic_Action_Reinforce::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Reinforce>(soAction);
    if (!data || !Global::ROLE) co_return;
    const auto& list = data->originRoleList;
    // The near target counts when exactly one placement is listed. With two or more, or when the
    // character is not found, control falls through to the rules below.
    if (data->nearTargetRole != EM_Role::无 && list.size() == 1)
        if (std::shared_ptr<Role> near = Global::ROLE->GetByEnumID(data->nearTargetRole)) {
            co_await Place(list.front(), near->CellPosCurrent);
            co_return;
        }
    if (list.empty()) {
        // The validator refuses such a record in content; one made otherwise places nobody.
        DebugUtil::LogError("错误! 援兵事件没有配置角色!", DebugUtil::红);
        co_return;
    }
    // The dead position wins when both flags are set. One unit of the first placement is wanted
    // here, whatever cells its positions list holds.
    if (data->atLastDeadPosition || data->atLastKillerPosition) {
        const Feature_Data::DeadRoleInfo none;
        const Feature_Data::DeadRoleInfo& info =
            !Global::DATA ? none
                          : (data->atLastDeadPosition ? Global::DATA->LastDeadRoleInfo
                                                      : Global::DATA->LastDeadRoleKillerInfo);
        co_await Place(list.front(), info.deadPosition);
        co_return;
    }
    for (const auto& origin : list)
        for (const Vector2Int& cell : origin->positions) co_await Place(origin, cell);
}

engine::Task<void> Logic_Action_Reinforce::Place(std::shared_ptr<SO_OriginRole> originRole,
                                                 Vector2Int wanted) {
    const std::optional<Vector2Int> cell = GeneratePosition(*originRole, wanted);
    if (!cell) {
        const auto* asset = SO_Role::DB().Find(originRole->id);
        DebugUtil::LogError("错误! 地图上没有援兵 " +
                                (originRole->isSoldier || !asset ? originRole->soldierName : (*asset)->roleName) +
                                " 可以站立的空闲位置, 该援兵未能登场! 目标位置: " + ActionTargets::Cell(wanted.x, wanted.y),
                            DebugUtil::红);
        co_return;
    }
    co_await GenerateRole(originRole, *cell);
    // Spaces this unit from the next. A returning member has already waited one gap in
    // GenerateRole, so its pauses add up to 0.1 + 0.1 = 0.2.
    co_await engine::Delay(kPlaceGap);
}

std::optional<Vector2Int> Logic_Action_Reinforce::GeneratePosition(const SO_OriginRole& originRole,
                                                                   Vector2Int cellPosition) const {
    std::shared_ptr<Role> holder;
    if (!Global::ROLE || !Global::ROLE->HadRole(cellPosition, holder)) return cellPosition;
    const std::shared_ptr<SO_Role>& asset = SO_Role::DB().At(originRole.id);
    const auto& job = originRole.hadChanged ? asset->jobAfter : asset->jobBefore;
    Vector2Int newPos;
    // The wanted cell is held from here on. Without the search service or a job to search for
    // there is no substitute, and Place logs the unit as left out.
    if (!Global::EVENT || !job) return std::nullopt;
    if (Global::EVENT->TryGetNewPosition(cellPosition, *job, newPos, -1)) return newPos;
    // Nothing within the nine rings: the rings beyond them, out to the farthest corner of the map, so
    // the unit never stands on the held cell with its holder.
    const int level = Global::DATA ? Global::DATA->CurrentLevelID : 0;
    const auto* map = SO_Map::DB().Find(level);
    if (!map) return std::nullopt;
    const Vector2Int size = (*map)->size;
    // Distance to the corner farthest from the wanted cell, counted as |dx| + |dy|. On a 20 by 15
    // map with (3, 4) wanted, the corners lie 7, 13, 20 and 26 away, so farthest is 26 and the
    // search below ends there.
    long long farthest = 0;
    for (int x : {0, size.x - 1})
        for (int y : {0, size.y - 1})
            farthest = std::max(farthest, std::llabs(static_cast<long long>(x) - cellPosition.x) +
                                              std::llabs(static_cast<long long>(y) - cellPosition.y));
    // Starts one past the rings already tried and goes outward, so the first hit is the nearest.
    // If farthest does not exceed AUTO_RINGS, the loop does not run and the result is none.
    for (long long distance = Feature_Event::AUTO_RINGS + 1; distance <= farthest; ++distance)
        if (Global::EVENT->TryGetNewPositionAtDistance(cellPosition, *job, newPos, static_cast<int>(distance)))
            return newPos;
    return std::nullopt;
}

engine::Task<void> Logic_Action_Reinforce::GenerateRole(std::shared_ptr<SO_OriginRole> originRole,
                                                        Vector2Int cellPosition) {
    if (Global::CAMERA) co_await Global::CAMERA->AsyncForceMove(cellPosition);
    Feature_Role* roles = Global::ROLE;
    if (!roles) co_return;
    if (std::shared_ptr<Player> benched = BenchedMember(*roles, *originRole)) {
        // Takes the member off the bench, so BenchedMember passes it over when a later placement
        // names the same character.
        benched->IsGoMap = true;
        roles->PrintLastLevelPlayer(benched, cellPosition);
        roles->SetRoleIdle(false, benched->ID);
        co_await engine::Delay(kPlaceGap);
        co_return;
    }
    std::shared_ptr<Role> made = roles->NewRole(*originRole, cellPosition, true);
    const Feature_Data* progress = Global::DATA;
    // The turn list needs an addition just when a computer faction is in its turn and the new unit
    // belongs to it. A unit of another faction, or one made during the player's turn, is left out
    // of robots here.
    if (!progress || progress->CurrentTurnFaction == EM_Faction::玩家 ||
        progress->CurrentTurnFaction != originRole->faction)
        co_return;
    if (auto robot = std::dynamic_pointer_cast<Robot>(made); robot && Global::ROBOT)
        Global::ROBOT->robots.push_back(robot);
}

}  // namespace Marovane::Runtime::GameEvent
