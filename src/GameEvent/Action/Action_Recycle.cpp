/*
 * Turns a unit's experience and used seeds back into stock. The handler finds the unit by its
 * character and runs the two halves independently, each behind its own flag. Experience goes into
 * the global warehouse as a gem, while the seeds are left to the unit's own RecycleSeed.
 */
#include "GameEvent/Action/Action_Recycle.h"

#include <algorithm>
#include <cstdint>

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/AssetReader.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_Recycle::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Recycle>();
    a->roleID = r.Enum<EM_Role>("roleID");
    a->isRecycleExp = r.Flag("isRecycleExp");
    a->baseLevel = r.Int("baseLevel");
    a->isRecycleSeed = r.Flag("isRecycleSeed");
    return a;
}

void SO_Action_Recycle::Check(GameEventCheck& check) const {
    check.Role(roleID, "roleID");
}

engine::Task<void> Logic_Action_EXP::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Recycle>(soAction);
    if (!data || !Global::ROLE) co_return;
    std::shared_ptr<Role> target = Global::ROLE->GetByEnumID(data->roleID);
    if (!target) co_return;
    if (data->isRecycleExp) RecycleExp(*data, *target);
    if (data->isRecycleSeed) RecycleSeed(*target);
}

void Logic_Action_EXP::RecycleExp(const SO_Action_Recycle& data, const Role& targetRole) {
    // Zero experience gives no gem, whatever the level.
    if (targetRole.Exp == 0 || !Global::DATA) return;
    // A unit below the base level has no levels to give: a gem never holds less than its experience.
    const long long levels =
        std::max<long long>(0, static_cast<long long>(targetRole.Level) - data.baseLevel);
    // Level 12 with base level 5 and 30 experience gives 7 * 100 + 30 = 730. At level 3 the
    // difference of -2 is raised to 0, and the gem holds just the 30.
    const long long durability = levels * 100 + targetRole.Exp;
    // The sum is formed in long long and capped at INT32_MAX, so narrowing to int can't overflow.
    auto gem = std::make_shared<Item>(EM_Item::经验宝石,
                                      static_cast<int>(std::min<long long>(durability, INT32_MAX)));
    Global::DATA->WareHouse.push_back(gem);
}

void Logic_Action_EXP::RecycleSeed(Role& targetRole) {
    targetRole.RecycleSeed();
}

}  // namespace Marovane::Runtime::GameEvent
