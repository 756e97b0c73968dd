/*
 * Reads, checks and runs the record that adds party members, holding the faction rule twice: Check
 * reports a breach as a problem of the record, and Handler skips such an entry when the event
 * runs.
 */
#include "GameEvent/Action/Action_AddPlayer.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"
#include "GameEvent/GameEventRead.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime::GameEvent {

using Ostrel::Utility::DebugUtil;

std::shared_ptr<SO_Action> SO_Action_AddPlayer::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_AddPlayer>();
    a->roles = ReadOriginList(r, "roles");
    return a;
}

void SO_Action_AddPlayer::Check(GameEventCheck& check) const {
    for (size_t i = 0; i < roles.size(); ++i) {
        // Empty entries are passed over but still counted, so roles[2] in a message is the list's
        // own index.
        if (!roles[i]) continue;
        const std::string field = "roles[" + std::to_string(i) + "]";
        check.Origin(*roles[i], field);
        if (roles[i]->faction != EM_Faction::玩家)
            check.Problem(field + ".faction", "非玩家阵营的人不允许加入玩家队伍");
    }
}

engine::Task<void> Logic_Action_AddPlayer::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_AddPlayer>(soAction);
    if (!data || !Global::ROLE) co_return;
    for (const auto& origin : data->roles) {
        if (origin->faction != EM_Faction::玩家) {
            DebugUtil::LogError("错误, 非玩家阵营的人不允许加入玩家队伍! 请检查配置!", DebugUtil::红);
            // Only this entry is dropped; later ones still join.
            continue;
        }
        // An entry with three positions makes three units from the same origin.
        for (const Vector2Int& cell : origin->positions) Global::ROLE->NewRole(*origin, cell, false);
    }
}

}  // namespace Marovane::Runtime::GameEvent
