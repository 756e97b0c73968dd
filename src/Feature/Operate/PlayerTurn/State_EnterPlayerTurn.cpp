/*
 * Opens the turn banner on entry and waits for the OnFactionTurnAnimeEnd message, whose handler
 * sets displayOver, the flag the header's trigger reads. Leaving the state then runs the level
 * events, the auras and the camera move, one after the other. TurnStartAuras also serves the
 * computer factions' turns.
 */
#include "Feature/Operate/PlayerTurn/State_EnterPlayerTurn.h"

#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateJoins.h"
#include "Feature/Operate/OperateScreens.h"

namespace Marovane::Runtime::Operate {

void TurnStartAuras() {
    for (EM_TriggerTime t :
         {EM_TriggerTime::回合开始动画播放完成时, EM_TriggerTime::回合开始动画播放完成后}) {
        Feature_Message::TriggerBonusInAura(t);
        Feature_Message::TriggerSkillInAura(t);
    }
}

engine::Task<void> State_EnterPlayerTurn::OnEnterAsync() {
    // A true value left from an earlier turn would report the banner as over before it has closed.
    displayOver = false;
    Global::ROLE->ResetAwake();
    Global::ROLE->SetAwakeEllie();
    // Registered before the banner opens, so an end message sent during the opening is not missed.
    Listen(EM_MessageID::OnFactionTurnAnimeEnd, this, &State_EnterPlayerTurn::OnEnterPlayerTurn);
    Screens::OpenTurnBanner();
    co_return;
}

void State_EnterPlayerTurn::OnEnterPlayerTurn() {
    if (!IsCurrent()) return;
    displayOver = true;
    Global::OPERATE->TriggerTerrainBuff();
    Global::OPERATE->ResetLastDeadRoleInfo();
    Joins::ResetLastDuelRoleInfo();
}

engine::Task<void> State_EnterPlayerTurn::OnExitAsync() {
    StopListening(EM_MessageID::OnFactionTurnAnimeEnd, this, &State_EnterPlayerTurn::OnEnterPlayerTurn);
    // Awaited first, so the auras and the choice of the camera's unit work on the units as the
    // events leave them.
    if (Global::EVENT) co_await Global::EVENT->Execute(EM_GameEvent_TriggerTime::回合开始时);
    TurnStartAuras();
    co_await ResetCamera();
}

engine::Task<void> State_EnterPlayerTurn::ResetCamera() {
    if (!Global::SETTING || !Global::SETTING->SetData().自动聚焦 || !Global::CAMERA) co_return;
    Vector2Int cell{12, 10};
    if (auto unit = Global::ROLE ? Global::ROLE->PlayerCanLookAt() : nullptr) cell = unit->CellPosCurrent;
    co_await Global::CAMERA->AsyncReset(0, cell, Global::DATA->CurrentLevelID);
}

}  // namespace Marovane::Runtime::Operate
