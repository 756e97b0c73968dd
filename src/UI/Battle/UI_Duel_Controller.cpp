#include "UI/Battle/UI_Duel_Controller.h"

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_BattleAnime.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Job.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Show.h"
#include "Feature/Global.h"
#include "Feature/Show/ShowStates_Opening.h"
#include "UI/Battle/Mono_BattleAudio.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

OSTREL_UI_PANEL(UI_Duel_Controller);

namespace {

bool PlayerSide(EM_Faction f) {
    return f == EM_Faction::玩家 || f == EM_Faction::友方;
}

const SO_BattleAnime* FirstOf(const SO_Job& job, bool isLeft, bool melee, const Item* weapon) {
    for (const SO_BattleAnime& a : job.battleAnimeList) {
        if (a.isLeft != isLeft || a.isMelee != melee) continue;
        if (!weapon || a.itemID == weapon->database->id || a.itemTypeID == weapon->database->类型ID)
            return &a;
    }
    return nullptr;
}

}  // namespace

UI_Duel_View* UI_Duel_Controller::duelView() const {
    return dynamic_cast<UI_Duel_View*>(view);
}

void UI_Duel_Controller::OnOpen() {
    InitRole();
    StartFSM();
}

void UI_Duel_Controller::OnClose() {
    if (Global::SHOW) Global::SHOW->FSM.Stop();
}

void UI_Duel_Controller::InitRole() {
    Feature_Duel& duel = *Global::DUEL;
    if (!duel.challenger || !duel.acceptor) return;
    const EM_Faction c = duel.challenger->Faction;
    const EM_Faction a = duel.acceptor->Faction;
    if (c == EM_Faction::无 || a == EM_Faction::无) {
        if (c == EM_Faction::无) DebugUtil::LogError("错误, Challenger 角色的阵营没有初始化!", DebugUtil::红);
        if (a == EM_Faction::无) DebugUtil::LogError("错误, Acceptor 角色的阵营没有初始化!", DebugUtil::红);
        return;
    }
    const bool challengerLeft = PlayerSide(c) || (!PlayerSide(a) && c == EM_Faction::中立);
    duel.leftRole = challengerLeft ? duel.challenger : duel.acceptor;
    duel.rightRole = challengerLeft ? duel.acceptor : duel.challenger;
}

std::shared_ptr<SO_BattleAnime> UI_Duel_Controller::GetBattleAnime(bool isLeft) {
    const Feature_Duel& duel = *Global::DUEL;
    const std::shared_ptr<Role>& unit = isLeft ? duel.leftRole : duel.rightRole;
    if (!unit) return nullptr;
    const bool melee = duel.distance < 2;
    const Item* weapon = unit->DuelWeapon.get();
    const SO_BattleAnime* found = weapon && unit->Job ? FirstOf(*unit->Job, isLeft, melee, weapon) : nullptr;
    if (!found) {
        if (weapon) {
            DebugUtil::LogError("错误, " + (unit->Job ? unit->Job->jobName : std::string()) +
                                    " 职业没有配置 " + (isLeft ? "左侧" : "右侧") + " " +
                                    (melee ? "近战" : "远程") + " " + EnumName(weapon->database->类型ID) +
                                    "类型 武器:" + weapon->database->名称 + " 的动画!",
                                DebugUtil::红);
        }
        if (const auto* none = SO_Job::DB().Find(EM_Job::无)) found = FirstOf(**none, isLeft, melee, nullptr);
    }
    return found ? std::make_shared<SO_BattleAnime>(*found) : nullptr;
}

void UI_Duel_Controller::StartFSM() {
    Feature_Show* show = Global::SHOW;
    Feature_Duel& duel = *Global::DUEL;
    if (!show || !duel.leftRole || !duel.rightRole) return;
    UI_Duel_View* v = duelView();
    show->showDataDic.clear();
    show->showDataDic[duel.leftRole->ID] = BattleShowData(duel.leftRole, v, true);
    show->showDataDic[duel.rightRole->ID] = BattleShowData(duel.rightRole, v, false);
    show->battleRoot = v ? v->battleAnime : nullptr;
    show->mainAnimator = v ? v->mainAnime : nullptr;
    duel.leftBattleAnime = GetBattleAnime(true);
    duel.rightBattleAnime = GetBattleAnime(false);
    if (Mono_BattleAudio* audio = v ? v->monoBattleAudio : nullptr) {
        if (SO_Config::CONFIG) audio->duelSound = SO_Config::CONFIG->soundDuel;
        if (duel.leftBattleAnime) audio->battleAnimeAudioLeft = duel.leftBattleAnime->battleAnimeAudio;
        if (duel.rightBattleAnime) audio->battleAnimeAudioRight = duel.rightBattleAnime->battleAnimeAudio;
    }
    show->Start<Show::State_DuelStartAnime>();
}

}  // namespace Marovane::Runtime
