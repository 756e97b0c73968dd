/*
 * Runs the computer factions one after another inside a single state, with two flags marking the
 * phase. With neither set, OnState asks for the next faction; isInTurnAnime holds it back during
 * the banner and the turn-start work; isInAIFaction makes it call the robot driver. The
 * OnFactionTurnEnd message clears the last flag, and the cycle repeats until NextFaction() returns
 * false and robotTurnOver is set.
 */
#include "Feature/Operate/RobotTurn/State_EnterRobotTurn.h"

#include <algorithm>

#include "Data/Role/Robot.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Robot.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateJoins.h"
#include "Feature/Operate/OperateScreens.h"
#include "Feature/Operate/PlayerTurn/State_EnterPlayerTurn.h"

namespace Marovane::Runtime::Operate {

// OnExitAsync does not clear the phase flags, so each entry has to start them at false.
engine::Task<void> State_EnterRobotTurn::OnEnterAsync() {
    Global::ROBOT->robotIndex = 0;
    Global::OPERATE->robotTurnOver = false;
    isInTurnAnime = false;
    isInAIFaction = false;
    SwitchMenuAndTerrain(false, false);
    Listen(EM_MessageID::OnFactionTurnAnimeEnd, this, &State_EnterRobotTurn::OnRobotTurnAnimeEnd);
    Listen(EM_MessageID::OnFactionTurnEnd, this, &State_EnterRobotTurn::OnFactionTurnEnd);
    co_return;
}

engine::Task<void> State_EnterRobotTurn::OnExitAsync() {
    StopListening(EM_MessageID::OnFactionTurnAnimeEnd, this, &State_EnterRobotTurn::OnRobotTurnAnimeEnd);
    StopListening(EM_MessageID::OnFactionTurnEnd, this, &State_EnterRobotTurn::OnFactionTurnEnd);
    co_return;
}

void State_EnterRobotTurn::OnState() {
    if (Global::OPERATE->robotTurnOver || isInTurnAnime) return;
    if (isInAIFaction) {
        Global::ROBOT->UpdateRobot();
        return;
    }
    if (!Global::DATA->NextFaction()) {
        Global::OPERATE->robotTurnOver = true;
        return;
    }
    // A faction without living active units sets no flag, so the next OnState call goes straight
    // on to the faction after it, without a banner.
    if (TryGetRobotsInFaction()) {
        // Set before the banner opens. If the end message came during the opening,
        // FactionTurnStart could already have cleared the flag, and setting it afterwards would
        // block OnState.
        isInTurnAnime = true;
        Screens::OpenTurnBanner();
    }
}

// The handler returns void and cannot await, so the coroutine is started and left to finish by
// itself.
void State_EnterRobotTurn::OnRobotTurnAnimeEnd() {
    if (IsCurrent()) FactionTurnStart().Forget();
}

// isInTurnAnime stays true while the level events are awaited, so no unit of the faction acts
// before the auras have run.
engine::Task<void> State_EnterRobotTurn::FactionTurnStart() {
    Global::OPERATE->TriggerTerrainBuff();
    Global::OPERATE->ResetLastDeadRoleInfo();
    Joins::ResetLastDuelRoleInfo();
    if (Global::EVENT) co_await Global::EVENT->Execute(EM_GameEvent_TriggerTime::回合开始时);
    TurnStartAuras();
    isInTurnAnime = false;
    isInAIFaction = true;
}

void State_EnterRobotTurn::OnFactionTurnEnd() {
    if (!IsCurrent()) return;
    isInAIFaction = false;
    Global::OPERATE->SetRoleIdle();
}

// Collects the units in table order first; SortRobot then rebuilds the same list, and that first
// order decides ties.
bool State_EnterRobotTurn::TryGetRobotsInFaction() {
    auto& robots = Global::ROBOT->robots;
    robots.clear();
    const EM_Faction faction = Global::DATA->CurrentTurnFaction;
    for (const auto& robot : Global::ROLE->Robots().Values())
        if (robot->Faction == faction && !robot->IsDead && robot->IsActive) robots.push_back(robot);
    if (robots.empty()) return false;
    SortRobot();
    return true;
}

void State_EnterRobotTurn::ClassifyRobot() {
    healRobots.clear();
    otherRobots.clear();
    for (const auto& robot : Global::ROBOT->robots) {
        const auto mode = robot->MainRobotActionType;
        if (mode == EM_RobotActionType::先知 || mode == EM_RobotActionType::补给)
            healRobots.push_back(HealerData{robot, 0});
        else
            otherRobots.push_back(robot);
    }
}

void State_EnterRobotTurn::SortRobot() {
    // Must come first: it copies the driver's list into the two member lists, and that list is
    // cleared and refilled below.
    ClassifyRobot();
    int max = 0;
    for (auto& data : healRobots) {
        data.healer->UpdateFriendFactions();
        data.healer->UpdateNeedHeal(data.healer->HealerDistance);
        data.healCount = static_cast<int>(data.healer->NeedHealRoles().size());
        max = std::max(max, data.healCount);
    }
    auto& robots = Global::ROBOT->robots;
    robots.clear();
    // Healers with 2, 0 and 1 patients give max 2: pass 1 adds the third, pass 2 the first, and
    // the second waits for the last loop.
    for (int count = 1; count <= max; ++count)
        for (const auto& data : healRobots)
            if (data.healCount == count) robots.push_back(data.healer);
    // One pass per mode sets the order. A unit gets back into the list only if its mode is named
    // here or is one of the two healer modes.
    for (EM_RobotActionType mode :
         {EM_RobotActionType::行军, EM_RobotActionType::冲锋, EM_RobotActionType::警戒,
          EM_RobotActionType::固守, EM_RobotActionType::无})
        for (const auto& robot : otherRobots)
            if (robot->MainRobotActionType == mode) robots.push_back(robot);
    for (const auto& data : healRobots)
        if (data.healCount == 0) robots.push_back(data.healer);
}

}  // namespace Marovane::Runtime::Operate
