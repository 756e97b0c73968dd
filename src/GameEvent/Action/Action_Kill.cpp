/*
 * Kills a unit named by a scripted record: its HP goes to 0 first, then the death sequence on the
 * map is awaited, so the action lasts as long as that sequence.
 */
#include "GameEvent/Action/Action_Kill.h"

#include "Data/Role/Role.h"
#include "DataBase/AssetReader.h"
#include "GameEvent/Action/ActionTargets.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

namespace {
constexpr int kBlinks = 25;
}

std::shared_ptr<SO_Action> SO_Action_Kill::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Kill>();
    a->killRole = r.Enum<EM_Role>("killRole");
    a->killSoldierSign = r.Text("killSoldierSign");
    // These fallbacks repeat the member defaults in the header; change both together.
    a->hpAnime = r.Flag("hpAnime", true);
    a->hpAnimeTime = r.Real("hpAnimeTime", 1.5f);
    return a;
}

void SO_Action_Kill::Check(GameEventCheck& check) const {
    check.Role(killRole, "killRole");
}

engine::Task<void> Logic_Action_Kill::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Kill>(soAction);
    if (!data) co_return;
    std::shared_ptr<Role> target = GetKillTarget(*data);
    if (!target) co_return;
    // hpAnime affects this HP update alone, while hpAnimeTime goes to the death sequence on the
    // next line.
    target->UpdateHpSpecial(0, data->hpAnime);
    co_await target->DeadAnimeOnMap(kBlinks, data->hpAnimeTime);
}

std::shared_ptr<Role> Logic_Action_Kill::GetKillTarget(const SO_Action_Kill& data) {
    return ActionTargets::Find(false, data.killRole, data.killSoldierSign);
}

}  // namespace Marovane::Runtime::GameEvent
