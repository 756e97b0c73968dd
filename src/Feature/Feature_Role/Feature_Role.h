#pragma once
// The registry of the game's units: the player units (every one of the party, also those off the
// map, dead or not chosen) and the computer units of the current level, each under a run-time ID.
// It creates units from a level's placements and from save records, moves them between factions,
// takes them off the map or removes them for good, renumbers and sorts the party between levels,
// answers the lookups of the rest of the game, remembers the unit being operated and the one last
// clicked, steps the one unit mover each frame and refreshes palettes each late update.
//
// Both tables enumerate in insertion order, a new entry taking the slot of the one removed last.
// Run-time IDs are positive and unique across both tables: a new unit takes the smallest free one.
// A walk over all units takes the player units first. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_RobotActionType.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "Data/Save/SaveRole.h"
#include "Data/Vector2Int.h"
#include "Feature/Feature_Base.h"
#include "Feature/Feature_Role/RoleControllerAnime.h"
#include "Feature/Feature_Role/RoleControllerMove.h"
#include "Feature/Global.h"
#include "Utility/Runtime/OrderedTable.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class SO_Level;
struct SO_OriginRole;

// What a level event moves a unit to: the faction and, for a computer faction, its AI settings.
struct ChangeFactionData {
    EM_Faction targetFaction = EM_Faction::无;
    bool tempRole = false;
    bool isBoss = false;
    EM_RobotActionType mainRobotActionType = EM_RobotActionType::无;
    EM_RobotActionType subRobotActionType = EM_RobotActionType::无;
    EM_Role lockTarget = EM_Role::无;
    Vector2Int onlyMoveTarget;
    bool onlyMoveAutoDuel = false;
    int healerDistance = 0;
    bool autoChangeMode = false;
};

class Feature_Role : public Feature_Base {
public:
    using PlayerTable = Ostrel::Utility::OrderedTable<int, std::shared_ptr<Player>>;
    using RobotTable = Ostrel::Utility::OrderedTable<int, std::shared_ptr<Robot>>;

    // How a player unit stands toward the coming level's unit selection.
    enum class EM_PlayerGoMapType : int { 可选 = 0, 强制 = 1, 离开 = 2, 杂兵 = 3 };

    Feature_Role();
    // The world's end: the units' links to each other (bonus sources, which can be the unit itself,
    // and candidate lists) are dropped so that the units are freed with the table.
    ~Feature_Role() override;

    // Steps the unit mover.
    void OnUpdate() override;
    // While a level is fought or the map preview is open: the palettes of the player units on the
    // map whose job needs it (法皇, 邪神), then of every computer unit.
    void OnLateUpdate() override;

    // ---- tables (live views; a caller that adds or removes units meanwhile walks a copy)
    const PlayerTable& Players() const { return players; }
    const RobotTable& Robots() const { return robots; }
    int MaxRoleID() const { return maxRoleID; }

    int CurrentRoleID = Global::MIN;
    int ClickRoleID = Global::MIN;
    void SetCurrentRoleID(int id) { CurrentRoleID = id; }
    void SetClickRoleID(int id) { ClickRoleID = id; }

    // ---- lookups
    // Computer units first; Global::MIN gives null without a word, an unknown ID logs and gives null.
    std::shared_ptr<Role> GetByID(int id) const;
    // The first computer unit, else the first player unit, of the character; 无 gives null quietly.
    std::shared_ptr<Role> GetByEnumID(EM_Role id) const;
    // The first soldier, player units first, whose sign contains the text; dead ones count.
    std::shared_ptr<Role> GetSoldierBySign(const std::string& sign) const;
    void GetSoldierListBySign(const std::string& sign, std::vector<std::shared_ptr<Role>>& list) const;
    // The first player unit of the hero (character 1), whatever its state; logs when there is none.
    std::shared_ptr<Player> GetHero() const;
    std::shared_ptr<Player> PlayerCanLookAt() const;
    std::shared_ptr<Role> PlayerCanGetDrops() const;
    // A deployed living player unit on the cell, else a living computer unit on it.
    bool HadRole(Vector2Int cell, std::shared_ptr<Role>& role) const;
    bool HadOtherRole(const std::shared_ptr<Role>& me, Vector2Int cell) const;
    bool HadOtherRole(const Role* me, Vector2Int cell) const;
    bool DetectClickRoleType(Vector2Int cell, bool& isControllable, bool& isClickCurrentRole);
    int CountActivePlayer() const;
    bool SearchRoleInMap(const std::shared_ptr<Role>& baseRole, bool needActive, bool isNext, int& id) const;
    std::shared_ptr<Role> SearchRoleInPrepare(const std::shared_ptr<Role>& baseRole, bool isNext) const;

    // ---- life of units
    // A unit of a level's placement (or an event's), drawn on the cell.
    std::shared_ptr<Role> NewRole(const SO_OriginRole& origin, Vector2Int cell, bool isGoMap);
    // A unit of a save record; drawn only when entering the map and the record is deployed.
    std::shared_ptr<Role> NewRole(const SaveRole& save, bool isEnterMap);
    // A carried-over player unit placed on a start cell of the next level.
    void PrintLastLevelPlayer(const std::shared_ptr<Player>& player, Vector2Int cell);
    // Remakes the unit in the target faction under a new run-time ID and makes it the current unit.
    void ChangeFaction(const std::shared_ptr<Role>& role, const ChangeFactionData& data);
    // Destroys the unit's view; a living player unit leaves the map. The unit stays registered.
    void DisappearFromMap(int id);
    // Takes the unit off the map and out of its table, optionally its package into the warehouse.
    void DisappearForever(int id, bool recyclePackageToWarehouse);
    // Whether the unit itself is still registered under its ID (not removed, nor replaced by a unit
    // that took the freed ID).
    bool IsRegistered(const std::shared_ptr<Role>& role) const;
    // Back to the camp: player units off the map, computer units removed.
    void Reset();
    // Every unit removed; IDs start again from 1.
    void Clear();
    // Between levels: the party renumbered from 1, non-soldiers first, each group sorted (by level,
    // highest first, with the setting 等级排序, else by character); equal keys keep their order.
    void ResetPlayersID();
    // Unit selection: the party regrouped 强制, 可选, 离开, 杂兵; IDs do not change.
    void ClassifyPlayers(const SO_Level& level);
    using ClassifyTable =
        Ostrel::Utility::OrderedTable<EM_PlayerGoMapType, std::vector<std::shared_ptr<Player>>>;
    const ClassifyTable& PlayersClassify() const { return playersClassify; }

    // ---- states and looks
    void ResetAwake();
    void SetAwakeEllie();
    void SetHealthBarVisibility(bool enable);
    void SetRoleIdle(bool onlyAnime, int id);
    // The end of a unit's action: its End look and mark, then the level events of that moment.
    engine::Task<void> SetRoleEnd(int id);

    // ---- movement
    // Walks the current unit along the last path found; an empty path does nothing.
    void Move();
    void MoveNone();
    void Teleport(const std::shared_ptr<Role>& role, Vector2Int cell);
    bool IsMoving() const { return moveController.isMoving; }
    // The unit just selected walks in place (facing right for 游侠, 英雄, 法皇, 邪神).
    void SetRoleWalking(int id);

    PlayerTable players;
    RobotTable robots;
    RoleControllerMove moveController;
    RoleControllerAnime animeController;

private:
    int GenerateNewRoleID();
    // The registered unit of an ID, without a word when there is none.
    std::shared_ptr<Role> Find(int id) const;
    // The unit's map view drawn on a cell from its asset's template, named after the asset.
    UI_Role_View* PrintRoleView(const SO_Role& asset, Vector2Int cell);
    void Register(const std::shared_ptr<Role>& role);
    void InitPalette(const std::shared_ptr<Role>& role);
    // Drops what a removed unit holds of other units (and of itself): its status effects' sources
    // and the AI's candidate lists.
    void Release(const std::shared_ptr<Role>& role);

    int maxRoleID = 0;
    std::vector<std::shared_ptr<Role>> disappearRoles;
    std::vector<std::shared_ptr<Player>> resetPlayers;
    std::vector<std::shared_ptr<Player>> resetPlayerSoldiers;
    ClassifyTable playersClassify;
};

}  // namespace Marovane::Runtime
