/*
 * Runs a scripted duel between two units named by a data record. The handler finds the challenger,
 * then the acceptor, searching player units before computer units, tests that both stand on the
 * map, picks a weapon by distance and hands all three to RobotHelper, whose duel it awaits. Each
 * failed step ends the action without a fight, so later steps rely on what earlier ones found.
 * PickWeapon uses weaponInRangeCache as scratch space and empties it before it returns.
 */
#include "GameEvent/Action/Action_Duel.h"

#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "DataBase/AssetReader.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Robot/RobotHelper.h"
#include "GameEvent/GameEventCheck.h"
#include "UI/View/UI_Role_View.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/RunTimeUtil.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime::GameEvent {

using Ostrel::Utility::DebugUtil;

namespace {

// Database is tested first because the id is read through it; a unit without one matches nothing.
// The faction must agree too, so the same character on another side is passed over.
bool Is(const Role& unit, EM_Role id, EM_Faction faction) {
    return unit.Database && unit.Database->id == id && unit.Faction == faction;
}

template <class Match>
std::shared_ptr<Role> FirstPlayerThenRobot(Match match) {
    // Players are all tried before the first robot, so a player match wins even when a robot would
    // fit as well.
    for (const auto& [key, player] : Global::ROLE->Players())
        if (match(*player)) return player;
    for (const auto& [key, robot] : Global::ROLE->Robots())
        if (match(*robot)) return robot;
    return nullptr;
}

// Alive and drawn on the map (a player unit also deployed).
bool OnTheMap(const Role& unit) {
    if (unit.IsDead || !unit.ViewRoot) return false;
    // The cast gives null for a unit that is not a Player, and such a unit passes without the
    // IsGoMap test.
    const auto* player = dynamic_cast<const Player*>(&unit);
    return !player || player->IsGoMap;
}

}  // namespace

std::shared_ptr<SO_Action> SO_Action_Duel::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Duel>();
    a->challenger = r.Enum<EM_Role>("challenger");
    a->challengerFaction = r.Enum<EM_Faction>("challengerFaction");
    a->challengerSoldierSign = r.Text("challengerSoldierSign");
    a->acceptor = r.Enum<EM_Role>("acceptor");
    a->acceptorFaction = r.Enum<EM_Faction>("acceptorFaction");
    a->acceptorSoldierSign = r.Text("acceptorSoldierSign");
    return a;
}

void SO_Action_Duel::Check(GameEventCheck& check) const {
    check.Role(challenger, "challenger");
    check.Role(acceptor, "acceptor");
}

engine::Task<void> Logic_Action_Duel::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Duel>(soAction);
    if (!data || !Global::ROLE) co_return;
    std::shared_ptr<Role> challenger = GetChallenger(*data);
    // A challenger with no usable attack weapon ends the action here, before the acceptor is
    // looked up and without a log line.
    if (!challenger || challenger->UsableAttackWeapons.empty()) co_return;
    std::shared_ptr<Role> acceptor = GetAcceptor(*data);
    if (!acceptor) co_return;
    // Both pointers are non-null by now, which the dereferences and the names in the log text
    // need.
    if (!OnTheMap(*challenger) || !OnTheMap(*acceptor)) {
        DebugUtil::Log("决斗无法进行! " + challenger->Name + " 或 " + acceptor->Name + " 不在地图上或已阵亡!",
                       DebugUtil::红);
        co_return;
    }
    std::shared_ptr<Item> weapon = PickWeapon(challenger, acceptor);
    if (!weapon) co_return;
    co_await RobotHelper::RobotActionDuel(weapon, challenger, acceptor);
}

std::shared_ptr<Role> Logic_Action_Duel::GetChallenger(const SO_Action_Duel& data) {
    return FirstPlayerThenRobot(
        [&](const Role& u) { return Is(u, data.challenger, data.challengerFaction); });
}

std::shared_ptr<Role> Logic_Action_Duel::GetAcceptor(const SO_Action_Duel& data) {
    return FirstPlayerThenRobot([&](const Role& u) {
        return u.SoldierSign == data.acceptorSoldierSign && Is(u, data.acceptor, data.acceptorFaction);
    });
}

std::shared_ptr<Item> Logic_Action_Duel::PickWeapon(const std::shared_ptr<Role>& challenger,
                                                    const std::shared_ptr<Role>& acceptor) {
    weaponInRangeCache.clear();
    const int d =
        Ostrel::Utility::RunTimeUtil::DistanceTo(challenger->CellPosCurrent, acceptor->CellPosCurrent);
    // The distance is taken once, between the two current cells. If it is 2, a weapon whose
    // InRange(2) is false is left out here, so its priority no longer counts in the search below.
    for (const auto& [id, weapon] : challenger->UsableAttackWeapons)
        if (weapon->InRange(d)) weaponInRangeCache.push_back(weapon);
    std::shared_ptr<Item> weapon =
        RobotHelper::SearchCounterWeaponByAttackTarget(challenger, acceptor, weaponInRangeCache);
    // The cache holds shared references, so clearing it lets go of the candidates; the chosen
    // weapon lives on through the local pointer.
    weaponInRangeCache.clear();
    return weapon;
}

}  // namespace Marovane::Runtime::GameEvent
