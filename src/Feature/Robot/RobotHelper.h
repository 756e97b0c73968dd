#pragma once
// The shared operations of the computer's action modes: the two scores it compares its options by
// (weapon priority, target priority) and the counter-weapon search, the attack preparation of the
// acting unit, the cell searches over its move range, its walks and its duel. The scratch lists are
// static and refilled by each call: the operations are not reentrant and rely on the one-unit-at-a-
// time order of the AI on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Algorithm/AStar.h"
#include "Algorithm/FloodFill.h"
#include "Data/Enum/EM_RobotActionType.h"
#include "Data/Vector2Int.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class Item;
class Role;
class Robot;

class RobotHelper {
public:
    using Node = FloodFill::Node;
    using Weapons = std::vector<std::shared_ptr<Item>>;

    // ---- scores
    // What the weapon is worth in me's hands against other: strength (counter affixes add twice
    // their power) times battles times attacks, scaled by the weapon's own hit and critical rates.
    static int GetWeaponPriority(const std::shared_ptr<Role>& me, const std::shared_ptr<Role>& other,
                                 const std::shared_ptr<Item>& weapon);
    // How attractive other is as a target of the computer unit me attacking from duelDistance.
    // Leaves other's ActionRange holding its attack distances.
    static int GetRolePriority(const std::shared_ptr<Robot>& me, const std::shared_ptr<Role>& other,
                               int duelDistance);
    // The weapon of the list with the highest weapon priority, the first on ties; a single weapon
    // without computing; null for an empty list.
    static std::shared_ptr<Item> SearchCounterWeaponByAttackTarget(const std::shared_ptr<Role>& me,
                                                                   const std::shared_ptr<Role>& other,
                                                                   const Weapons& myWeaponsInRange);

    // ---- preparation of the acting unit (Feature_Robot::currentRobot)
    static std::shared_ptr<Robot> Me();
    // The unit's move range with the steps; a unit without steps gets a range of its own cell only.
    static FloodFill::Result* MoveRangeOf(const std::shared_ptr<Role>& unit, int moveStep);
    // Move range with the job's steps, attack distances, both faction lists, NeedAttackRoles and
    // CanAttackRoles after a move.
    static FloodFill::Result* InitAttackTypeRobot();

    // ---- cell searches (a node is free when no other unit holds its cell)
    static bool IsFree(Vector2Int cell);
    static int TerrainWeight(Vector2Int cell);
    // The best free cell at exactly customDistance from the target: weight 0 for a single cell.
    static std::optional<Node> GetNodeAtDistance(const FloodFill::Result& moveRange,
                                                 Vector2Int targetPosition, int customDistance,
                                                 int& bestWeight);
    // The first free node of highest terrain weight; the first node with -999999 when none is free.
    static Node GetBestTerrainNode(const std::vector<Node>& nodeList, int& bestWeight);
    // The free nodes at the smallest (largest) distance from the target, in range order; the shared
    // nodeListCache itself.
    static const std::vector<Node>& GetNearestNodeList(const FloodFill::Result& moveRange,
                                                       Vector2Int targetPosition);
    static const std::vector<Node>& GetFarthestNodeList(const FloodFill::Result& moveRange,
                                                        Vector2Int targetPosition);
    // The node of cheapest path to the target (a node without a path ranks as 999999).
    static engine::Task<Node> GetNearestNode(std::vector<Node> nodes, Vector2Int targetPosition);
    // The free cell of the range that brings the unit closest to other along a path (with no path,
    // toward other's own cell).
    static engine::Task<std::optional<Node>> GetNearestNode(FloodFill::Result* moveRange,
                                                            std::shared_ptr<Role> other);

    // ---- moves and actions
    static engine::Task<void> CameraOnMe();
    static engine::Task<void> MoveFirst(Node targetNode);
    static engine::Task<void> MoveSecond(Node targetNode);
    // The whole attack of me on other with the weapon, up to the end of me's action.
    static engine::Task<void> RobotActionDuel(std::shared_ptr<Item> myWeapon, std::shared_ptr<Role> me,
                                              std::shared_ptr<Role> other);
    // The move again after a duel against other, of the acting unit.
    static engine::Task<void> MoveAfterDuel(std::shared_ptr<Role> other);

    // ---- log lines of the modes: "{mode} {unit}: {text}"
    static void Say(EM_RobotActionType mode, const Role& unit, const std::string& text);
    static void SayCost(const std::string& text);
    static void SayImpossible(const std::string& text);
    static std::string Cell(Vector2Int cell);

    static inline std::vector<int> weaponPriorityCache;
    static inline Weapons acceptorWeaponsCache;
    static inline std::vector<Node> nodeListCache;
};

}  // namespace Marovane::Runtime
