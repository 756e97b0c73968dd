/*
 * Scores targets and weapons, searches cells of a move range, and carries out the walks and duels
 * the modes decide on. Most operations take the acting unit from Feature_Robot::currentRobot
 * through Me(), so that pointer must be set first. Path searches leave their result in the shared
 * AStar object, which must be read before the next search. A typical attack prepares the unit with
 * InitAttackTypeRobot, picks a node, walks there with MoveFirst and finishes in RobotActionDuel,
 * which also ends the action.
 */
#include "Feature/Robot/RobotHelper.h"

#include <algorithm>

#include "Data/Enum/EM_GameEvent_TriggerTime.h"
#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Affix.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Robot.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateScreens.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/RunTimeUtil.h"
#include "engine/async/Waits.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::RunTimeUtil;

namespace {

bool HasTag(const std::shared_ptr<SO_Job>& job, EM_JobTag tag) {
    return job && std::find(job->jobTypeList.begin(), job->jobTypeList.end(), tag) != job->jobTypeList.end();
}

// Answers yes or no without weighing the affix's power; GetRolePriority turns it into a flat
// bonus.
bool HasCounterAffix(const SO_Item& weapon, const std::shared_ptr<Role>& other) {
    for (const auto& affix : weapon.特殊效果)
        if (Feature_Affix::DB.At(affix->ID)->IsCounter(other)) return true;
    return false;
}

}  // namespace

int RobotHelper::GetWeaponPriority(const std::shared_ptr<Role>& me, const std::shared_ptr<Role>& other,
                                   const std::shared_ptr<Item>& weapon) {
    const SO_Item& w = *weapon->database;
    int strength = w.攻击力;
    // A cost of 0 gives 0 battles instead of dividing by zero, so such a weapon is worth 0 unless
    // an affix adds battles. The division drops the rest: 7 points at cost 2 give 3 battles.
    int battles = w.行动力消耗 == 0 ? 0 : me->九维行动点 / w.行动力消耗;
    int attacks = 1;
    for (const auto& affix : w.特殊效果) {
        const auto& rule = Feature_Affix::DB.At(affix->ID);
        // The three tests are independent, so one affix can raise strength, battles and attacks
        // together.
        if (rule->IsCounter(other)) strength += 2 * rule->Power();
        if (rule->Trigger.Contains(EM_TriggerTime::战斗次数)) battles += rule->Power();
        if (rule->Trigger.Contains(EM_TriggerTime::攻击次数)) attacks += rule->Power();
    }
    // Attack 10 with a counter affix of power 3 gives strength 16. With 3 battles and 1 attack the
    // product is 48; a hit rate of 80 and a critical rate of 10 make it 48 * 0.8 * 1.1 = 42.24,
    // returned as 42.
    const int product = battles * strength * attacks;
    const float hit = static_cast<float>(w.命中率) / 100.0f;
    const float critical = static_cast<float>(w.必杀率) / 100.0f + 1.0f;
    return static_cast<int>(critical * (hit * static_cast<float>(product)));
}

int RobotHelper::GetRolePriority(const std::shared_ptr<Robot>& me, const std::shared_ptr<Role>& other,
                                 int duelDistance) {
    int sum = 0;
    // The lock is a large bonus and not an absolute choice: the other terms are still added, and
    // the weapon term below has no upper limit here.
    if (me->LockTarget != EM_Role::无 && other->Database && other->Database->id == me->LockTarget) sum += 999;
    if (const auto* player = dynamic_cast<const Player*>(other.get());
        player && player->TempRole && player->IsSoldier)
        sum += 100;
    // Adds the percentage of missing HP: 30 of 120 HP gives 100 - 25 = 75. Multiplying by 100
    // before the division matters, since 30 / 120 alone would be 0 in integers.
    if (other->Hp < other->九维生命值上限) sum += 100 - other->Hp * 100 / other->九维生命值上限;
    for (EM_Skill skill : me->UsableSkills)
        if (Feature_Skill::DB.At(skill)->IsCounter(other)) {
            sum += 50;
            // Several countering skills still add 50 just once.
            break;
        }
    // With a single weapon there is nothing to compare, so only a counter affix counts, as a flat
    // 50. With two or more, the best weapon priority at this distance is added in full, or 0 when
    // none reaches.
    if (me->UsableAttackWeapons.size() == 1) {
        const auto& weapon = me->UsableAttackWeapons.begin()->second;
        if (weapon->InRange(duelDistance) && HasCounterAffix(*weapon->database, other)) sum += 50;
    } else if (me->UsableAttackWeapons.size() >= 2) {
        int best = 0;
        for (const auto& [id, weapon] : me->UsableAttackWeapons)
            if (weapon->InRange(duelDistance)) best = std::max(best, GetWeaponPriority(me, other, weapon));
        sum += best;
    }
    if (other->Job && (other->Job->id == EM_Job::僧侣 || other->Job->id == EM_Job::圣者)) sum += 30;
    // The target's attack distances must be refreshed before they are searched. A target that
    // cannot strike at duelDistance is worth 50 more.
    other->UpdateActionRange(Feature_Data::EM_RoleAction::Attack);
    if (std::find(other->ActionRange.begin(), other->ActionRange.end(), duelDistance) ==
        other->ActionRange.end())
        sum += 50;
    if (other->Database && other->Database->id == EM_Role::齐格菲) sum += 30;
    // The deductions below are independent and add up, so the sum can become negative.
    if (HasTag(me->Job, EM_JobTag::低敏捷) && HasTag(other->Job, EM_JobTag::高敏捷)) sum -= 100;
    if (HasTag(me->Job, EM_JobTag::高敏捷) && HasTag(other->Job, EM_JobTag::高物防)) sum -= 100;
    if (HasTag(me->Job, EM_JobTag::魔法) && HasTag(other->Job, EM_JobTag::魔法)) sum -= 100;
    if (other->IsAwakened) sum -= 100;
    return sum;
}

std::shared_ptr<Item> RobotHelper::SearchCounterWeaponByAttackTarget(const std::shared_ptr<Role>& me,
                                                                     const std::shared_ptr<Role>& other,
                                                                     const Weapons& myWeaponsInRange) {
    if (myWeaponsInRange.empty()) return nullptr;
    if (myWeaponsInRange.size() == 1) return myWeaponsInRange.front();
    weaponPriorityCache.clear();
    for (const auto& weapon : myWeaponsInRange)
        weaponPriorityCache.push_back(GetWeaponPriority(me, other, weapon));
    // The cache and myWeaponsInRange share their indices, so the best score's index selects the
    // weapon.
    size_t best = 0;
    for (size_t i = 1; i < weaponPriorityCache.size(); ++i)
        if (weaponPriorityCache[i] > weaponPriorityCache[best]) best = i;
    return myWeaponsInRange[best];
}

std::shared_ptr<Robot> RobotHelper::Me() {
    return Global::ROBOT ? Global::ROBOT->currentRobot : nullptr;
}

FloodFill::Result* RobotHelper::MoveRangeOf(const std::shared_ptr<Role>& unit, int moveStep) {
    // A null result from GetMoveRange falls through to the one-cell range as well.
    if (moveStep > 0)
        if (FloodFill::Result* range = Global::MAP->GetMoveRange(unit, moveStep)) return range;
    // No steps: the unit's own cell is its whole range.
    static FloodFill::Result own;
    // The static result is overwritten by the next unit that gets a one-cell range, so a caller
    // must not keep the pointer beyond its own use.
    own.canMoveNodeList.assign(1, Node{unit->CellPosCurrent, 0});
    own.moveFlagInMap.clear();
    const Vector2Int c = unit->CellPosCurrent;
    if (c.x >= 0 && c.y >= 0) {
        // The grid reaches just as far as the unit's cell: (3, 5) gives 4 columns of 6 flags.
        // Readers must therefore check bounds, as Flagged does. Negative coordinates leave the
        // grid empty.
        own.moveFlagInMap.assign(c.x + 1, std::vector<bool>(c.y + 1, false));
        own.moveFlagInMap[c.x][c.y] = true;
    }
    return &own;
}

FloodFill::Result* RobotHelper::InitAttackTypeRobot() {
    auto me = Me();
    // The range comes first because UpdateCanAttack needs it. The attack distances, faction lists
    // and NeedAttackRoles are refreshed before that call too.
    FloodFill::Result* range = MoveRangeOf(me, me->Job ? me->Job->moveStep : 0);
    me->UpdateActionRange(Feature_Data::EM_RoleAction::Attack);
    me->UpdateEnemyFactions();
    me->UpdateFriendFactions();
    me->UpdateNeedAttack();
    me->UpdateCanAttack(*range);
    return range;
}

bool RobotHelper::IsFree(Vector2Int cell) {
    // The acting unit is read in place (Me() would copy its pointer for every cell asked).
    const Role* me = Global::ROBOT ? Global::ROBOT->currentRobot.get() : nullptr;
    // The acting unit's own cell counts as free, so staying in place remains a possible choice.
    return !Global::ROLE->HadOtherRole(me, cell);
}

int RobotHelper::TerrainWeight(Vector2Int cell) {
    const SO_Tile_Info* info = Global::MAP ? Global::MAP->TerrainInfoAt(cell) : nullptr;
    return info ? Feature_Data::GetTerrainWeight(*info) : 0;
}

std::optional<FloodFill::Node> RobotHelper::GetNodeAtDistance(const FloodFill::Result& moveRange,
                                                              Vector2Int targetPosition, int customDistance,
                                                              int& bestWeight) {
    nodeListCache.clear();
    // The distance must match exactly; nearer cells are not accepted in place of customDistance.
    for (const auto& node : moveRange.canMoveNodeList)
        if (RunTimeUtil::DistanceTo(node.position, targetPosition) == customDistance && IsFree(node.position))
            nodeListCache.push_back(node);
    bestWeight = 0;
    if (nodeListCache.empty()) return std::nullopt;
    if (nodeListCache.size() == 1) return nodeListCache.front();
    return GetBestTerrainNode(nodeListCache, bestWeight);
}

FloodFill::Node RobotHelper::GetBestTerrainNode(const std::vector<Node>& nodeList, int& bestWeight) {
    bestWeight = -999999;
    Node best = nodeList.front();
    for (const auto& node : nodeList) {
        if (!IsFree(node.position)) continue;
        const int w = TerrainWeight(node.position);
        if (w > bestWeight) {
            bestWeight = w;
            best = node;
        }
    }
    return best;
}

namespace {
// Collects the free nodes that share the best distance. The start value must lose to any real
// distance, so the first free node replaces it. For the nearest, distances 4, 3, 5, 3 start a list
// with 4, restart it at 3, skip 5 and add the second 3. Without a free node the list stays empty.
template <class Better>
const std::vector<FloodFill::Node>& ExtremeNodes(const FloodFill::Result& moveRange, Vector2Int target,
                                                 int start, Better better) {
    auto& list = RobotHelper::nodeListCache;
    list.clear();
    int extreme = start;
    for (const auto& node : moveRange.canMoveNodeList) {
        if (!RobotHelper::IsFree(node.position)) continue;
        const int d = RunTimeUtil::DistanceTo(node.position, target);
        if (better(d, extreme)) {
            list.clear();
            extreme = d;
        }
        if (d == extreme) list.push_back(node);
    }
    return list;
}
bool Flagged(const FloodFill::Result& range, Vector2Int cell) {
    // The column is checked before its size is read, since the grid may be smaller than the map.
    return cell.x >= 0 && cell.x < static_cast<int>(range.moveFlagInMap.size()) && cell.y >= 0 &&
           cell.y < static_cast<int>(range.moveFlagInMap[cell.x].size()) &&
           range.moveFlagInMap[cell.x][cell.y];
}
}  // namespace

const std::vector<FloodFill::Node>& RobotHelper::GetNearestNodeList(const FloodFill::Result& moveRange,
                                                                    Vector2Int targetPosition) {
    return ExtremeNodes(moveRange, targetPosition, 999999, [](int d, int m) { return d < m; });
}

const std::vector<FloodFill::Node>& RobotHelper::GetFarthestNodeList(const FloodFill::Result& moveRange,
                                                                     Vector2Int targetPosition) {
    return ExtremeNodes(moveRange, targetPosition, -999999, [](int d, int m) { return d > m; });
}

// The list is taken by value so that it outlives the suspensions and does not depend on
// nodeListCache. It must hold at least one node. One path search is run per node.
engine::Task<FloodFill::Node> RobotHelper::GetNearestNode(std::vector<Node> nodes,
                                                          Vector2Int targetPosition) {
    int cheapest = 999999;
    Node best = nodes.front();
    for (const auto& node : nodes) {
        co_await Global::MAP->GetMinPath(Me(), node.position, targetPosition, 666666, true);
        // The shared result is read right after its own search, before the next pass replaces it.
        const auto& result = AStar::AS().aStarResult;
        const int cost = result.minPath.empty() ? 999999 : result.usedCost;
        // A node without a path costs 999999 and never beats the start value, so the first node is
        // returned when none has a path.
        if (cost < cheapest) {
            cheapest = cost;
            best = node;
        }
    }
    co_return best;
}

engine::Task<std::optional<FloodFill::Node>> RobotHelper::GetNearestNode(FloodFill::Result* moveRange,
                                                                         std::shared_ptr<Role> other) {
    auto me = Me();
    co_await Global::MAP->GetMinPath(me, me->CellPosCurrent, other->CellPosCurrent, 666666, true);
    // The reference becomes the first cell of minPath that lies in the move range, or stays at
    // other's cell. It may be occupied, which is why the free nodes nearest to it are gathered
    // next.
    Vector2Int reference = other->CellPosCurrent;
    for (const auto& cell : AStar::AS().aStarResult.minPath)
        if (Flagged(*moveRange, cell)) {
            reference = cell;
            break;
        }
    const auto& candidates = GetNearestNodeList(*moveRange, reference);
    if (candidates.empty()) {
        SayImpossible(
            "错误! 没有找到任何空白点! 理论中不会出现这种情况, 最差的情况也会返回自身的位置, 请检查!");
        co_return std::nullopt;
    }
    // A single candidate saves the path searches below.
    if (candidates.size() == 1) co_return candidates.front();
    SayCost("此次要寻路的点有 " + std::to_string(candidates.size()) + " 个! 请考虑复杂度!");
    // The candidates are a reference to the shared nodeListCache; the copy keeps them stable while
    // the searches suspend.
    std::vector<Node> copy = candidates;
    co_return co_await GetNearestNode(std::move(copy), other->CellPosCurrent);
}

engine::Task<void> RobotHelper::CameraOnMe() {
    if (Global::CAMERA) co_await Global::CAMERA->AsyncForceMove(Me()->CellPosCurrent);
}

namespace {
engine::Task<void> Walk(Vector2Int target, int budget) {
    auto me = RobotHelper::Me();
    // PrintMoveArrow and Move are given no target, so the path must be searched before them. The
    // coroutine then waits until the movement has stopped, which lets callers rely on the new
    // cell.
    co_await Global::MAP->GetMinPath(me, me->CellPosCurrent, target, budget, false);
    Global::MAP->PrintMoveArrow();
    Global::ROLE->Move();
    auto wait = engine::WaitUntil([] { return !Global::ROLE->IsMoving(); }, 200);
    co_await wait;
}
}  // namespace

engine::Task<void> RobotHelper::MoveFirst(Node targetNode) {
    auto me = Me();
    co_await Walk(targetNode.position, me->Job ? me->Job->moveStep : 0);
}

engine::Task<void> RobotHelper::MoveSecond(Node targetNode) {
    auto me = Me();
    // Only the steps left over are available: 6 steps with 4 used leave a budget of 2.
    co_await Walk(targetNode.position, (me->Job ? me->Job->moveStep : 0) - me->HadUseMoveCost);
}

engine::Task<void> RobotHelper::RobotActionDuel(std::shared_ptr<Item> myWeapon, std::shared_ptr<Role> me,
                                                std::shared_ptr<Role> other) {
    co_await engine::Delay(0.3);
    // Measured from the present cells, so any walk must be finished before this call.
    const int d = RunTimeUtil::DistanceTo(me->CellPosCurrent, other->CellPosCurrent);
    Global::DUEL->challenger = me;
    Global::DUEL->acceptor = other;
    me->DuelWeapon = myWeapon;
    acceptorWeaponsCache.clear();
    for (const auto& [id, weapon] : other->UsableAttackWeapons)
        if (weapon->InRange(d)) acceptorWeaponsCache.push_back(weapon);
    // A player's unit with several weapons in reach gets just the preparation screen, with no
    // weapon chosen here. Otherwise the defender's weapon is picked by priority, null when none
    // reaches, and the duel screen is opened directly.
    if (acceptorWeaponsCache.size() > 1 && other->Faction == EM_Faction::玩家) {
        Operate::Screens::OpenDuelPrepare();
    } else {
        other->DuelWeapon = SearchCounterWeaponByAttackTarget(other, me, acceptorWeaponsCache);
        Operate::Screens::OpenDuelPrepare();
        Operate::Screens::OpenDuelScreen();
    }
    // Cleared before the wait so that a true left by an earlier duel cannot end it at once.
    Global::OPERATE->duelOver = false;
    auto wait = engine::WaitUntil([] { return Global::OPERATE->duelOver; }, 200);
    co_await wait;
    co_await Global::DUEL->DuelAfter();
    // A dead attacker skips both the second move and SetRoleEnd; the end-of-action event is run
    // here instead.
    if (me->IsDead) {
        if (Global::EVENT) co_await Global::EVENT->Execute(EM_GameEvent_TriggerTime::角色行动结束时);
        co_return;
    }
    // The second move has to come before SetRoleEnd, which closes the unit's action.
    if (std::dynamic_pointer_cast<Robot>(me) && std::find(me->UsableSkills.begin(), me->UsableSkills.end(),
                                                          EM_Skill::一击脱离) != me->UsableSkills.end())
        co_await MoveAfterDuel(other);
    co_await Global::ROLE->SetRoleEnd(me->ID);
}

engine::Task<void> RobotHelper::MoveAfterDuel(std::shared_ptr<Role> other) {
    // The duel's challenger moves, and only a computer one (a scripted duel may have another).
    auto me = Global::DUEL ? std::dynamic_pointer_cast<Robot>(Global::DUEL->challenger) : nullptr;
    if (!me) co_return;
    const int left = (me->Job ? me->Job->moveStep : 0) - me->HadUseMoveCost;
    if (left <= 0) co_return;
    FloodFill::Result* range = Global::MAP->GetMoveRange(me, left);
    if (!range || range->canMoveNodeList.empty()) co_return;
    // The cell searches and MoveSecond work on the current unit, so the challenger is made current
    // for the move. Both former values are put back afterwards.
    auto acting = Global::ROBOT->currentRobot;
    Global::ROBOT->currentRobot = me;
    const int savedCurrent = Global::ROLE->CurrentRoleID;
    Global::ROLE->CurrentRoleID = me->ID;
    int weight = 0;
    Node best = GetBestTerrainNode(range->canMoveNodeList, weight);
    // A best weight of 0 means terrain decides nothing, so the unit retreats to a free cell
    // farthest from its opponent. Any other weight keeps the terrain choice.
    if (weight == 0) best = GetFarthestNodeList(*range, other->CellPosCurrent).front();
    co_await MoveSecond(best);
    Global::ROLE->CurrentRoleID = savedCurrent;
    Global::ROBOT->currentRobot = acting;
}

void RobotHelper::Say(EM_RobotActionType mode, const Role& unit, const std::string& text) {
    DebugUtil::Log(ToString(mode) + " " + unit.Name + ": " + text, DebugUtil::淡蓝);
}

void RobotHelper::SayCost(const std::string& text) {
    DebugUtil::Log(text, DebugUtil::黄);
}

void RobotHelper::SayImpossible(const std::string& text) {
    DebugUtil::LogError(text, DebugUtil::红);
}

std::string RobotHelper::Cell(Vector2Int cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

}  // namespace Marovane::Runtime
