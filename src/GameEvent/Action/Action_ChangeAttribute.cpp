/*
 * Applies one change to one unit. Handler resolves the target, then asks SetAwakened, SetEXP,
 * SetHP and SetLevel in turn; the first to return true ends the run, and SetAttribute is reached
 * when all four return false. True means the flag was set, not that a value changed, so a change
 * that could not be carried out still stops the later ones. SetEXP and SetHP are awaited, which
 * holds the action open while the window or the delay lasts.
 */
#include "GameEvent/Action/Action_ChangeAttribute.h"

#include <algorithm>
#include <stdexcept>

#include "DataBase/AssetReader.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "GameEvent/Action/ActionTargets.h"
#include "GameEvent/GameEventCheck.h"
#include "UI/UISystem.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "engine/async/Waits.h"

namespace Marovane::Runtime::GameEvent {

namespace {
// The wait after an HP change, before the action completes.
constexpr double kHpWait = 1.5;
int MaxLevel() {
    // Without a configuration this is 0, which makes SetEXP skip its window for a level of 0 or
    // more, and SetLevel hold the level at 1.
    return SO_Config::CONFIG ? SO_Config::CONFIG->MAX_LEVEL : 0;
}
}  // namespace

std::shared_ptr<SO_Action> SO_Action_ChangeAttribute::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_ChangeAttribute>();
    a->currentRole = r.Flag("currentRole");
    a->modifierRole = r.Enum<EM_Role>("modifierRole");
    a->modifierSoldierSign = r.Text("modifierSoldierSign");
    // awakened, expChange, hpChange and levelChange choose the change; 觉醒, 死亡, 濒死 and modifier say
    // what it does.
    a->awakened = r.Flag("awakened");
    a->expChange = r.Flag("expChange");
    a->hpChange = r.Flag("hpChange");
    a->levelChange = r.Flag("levelChange");
    a->attributeType = r.Enum<Role::EM_RoleAttribute>("attributeType");
    a->modifier = r.Int("modifier");
    a->觉醒 = r.Flag("觉醒");
    a->死亡 = r.Flag("死亡");
    a->濒死 = r.Flag("濒死");
    return a;
}

void SO_Action_ChangeAttribute::Check(GameEventCheck& check) const {
    check.Role(modifierRole, "modifierRole");
}

engine::Task<void> Logic_Action_ChangeAttribute::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_ChangeAttribute>(soAction);
    if (!data) co_return;
    std::shared_ptr<Role> target = GetTargetRole(*data);
    if (!target) co_return;
    if (SetAwakened(*data, *target)) co_return;
    auto exp = SetEXP(data, target);
    if (co_await exp) co_return;
    auto hp = SetHP(data, target);
    if (co_await hp) co_return;
    if (SetLevel(*data, *target)) co_return;
    SetAttribute(*data, *target);
}

std::shared_ptr<Role> Logic_Action_ChangeAttribute::GetTargetRole(const SO_Action_ChangeAttribute& data) {
    return ActionTargets::Find(data.currentRole, data.modifierRole, data.modifierSoldierSign);
}

bool Logic_Action_ChangeAttribute::SetAwakened(const SO_Action_ChangeAttribute& data, Role& targetRole) {
    if (!data.awakened) return false;
    if (targetRole.Database && targetRole.Database->id == EM_Role::艾莉 && Global::DATA)
        Global::DATA->EllieAwakened = true;
    targetRole.IsAwakened = data.觉醒;
    return true;
}

// The shared pointers are taken by value so that the record and the unit stay alive while the
// coroutine is suspended.
engine::Task<bool> Logic_Action_ChangeAttribute::SetEXP(std::shared_ptr<SO_Action_ChangeAttribute> data,
                                                        std::shared_ptr<Role> targetRole) {
    if (!data->expChange) co_return false;
    // At the maximum level, or without the UI, no window opens and the change still counts as this
    // run's.
    if (targetRole->Level >= MaxLevel() || !Global::UI || !Global::UI->UI) co_return true;
    auto* window = Global::UI->UI->Window().Open<UI_Exp_Controller>(
        UI_Exp_Controller::ExpParam(targetRole, data->modifier));
    if (window) co_await window->AsyncWaitClick();
    co_return true;
}

engine::Task<bool> Logic_Action_ChangeAttribute::SetHP(std::shared_ptr<SO_Action_ChangeAttribute> data,
                                                       std::shared_ptr<Role> targetRole) {
    if (!data->hpChange) co_return false;
    // 死亡 is tested before 濒死 and takes away exactly the current HP, so 30 HP gives a change of
    // -30; modifier is read only when both are clear.
    if (data->死亡)
        targetRole->UpdateHp(-targetRole->Hp, true);
    else if (data->濒死)
        targetRole->UpdateHpSpecial(1, true);
    else
        targetRole->UpdateHp(data->modifier, true);
    co_await engine::Delay(kHpWait);
    co_return true;
}

bool Logic_Action_ChangeAttribute::SetLevel(const SO_Action_ChangeAttribute& data, Role& targetRole) {
    if (!data.levelChange) return false;
    // At least 1, because std::clamp needs an upper bound that is not below its lower one.
    const int max = std::max(1, MaxLevel());
    // Summed in a wider type so that a large modifier cannot overflow before the clamp: level 5
    // with -10 gives -5 and is stored as 1.
    const long long wanted = static_cast<long long>(targetRole.Level) + data.modifier;
    targetRole.Level = static_cast<int>(std::clamp<long long>(wanted, 1, max));
    if (targetRole.Level == max) targetRole.Exp = 0;
    return true;
}

void Logic_Action_ChangeAttribute::SetAttribute(const SO_Action_ChangeAttribute& data, Role& targetRole) {
    // A modifier of 0 uses no seed, and attributeType is then not looked up.
    if (data.modifier > 0)
        AttributePlus(data, targetRole);
    else if (data.modifier < 0)
        AttributeSub(data, targetRole);
}

void Logic_Action_ChangeAttribute::AttributePlus(const SO_Action_ChangeAttribute& data, Role& targetRole) {
    // Resolved before the loop, so an unknown attribute throws before any seed is used.
    const EM_Item seed = SeedOf(data.attributeType);
    for (int i = 0; i < data.modifier; ++i) targetRole.UseSeed(seed, true);
}

void Logic_Action_ChangeAttribute::AttributeSub(const SO_Action_ChangeAttribute& data, Role& targetRole) {
    const EM_Item seed = SeedOf(data.attributeType);
    // -modifier of INT_MIN does not fit: the count is taken as a wider number.
    const long long count = -static_cast<long long>(data.modifier);
    for (long long i = 0; i < count; ++i) targetRole.UseSeed(seed, false);
}

EM_Item Logic_Action_ChangeAttribute::SeedOf(Role::EM_RoleAttribute attribute) {
    using A = Role::EM_RoleAttribute;
    switch (attribute) {
        case A::生命值上限:
            return EM_Item::生命种子;
        case A::行动点:
            return EM_Item::行动力种子;
        case A::力量:
            return EM_Item::力量种子;
        case A::魔力:
            return EM_Item::魔力种子;
        case A::技巧:
            return EM_Item::技巧种子;
        case A::敏捷:
            return EM_Item::敏捷种子;
        case A::物理抗性:
            return EM_Item::物理抗性种子;
        case A::魔法抗性:
            return EM_Item::魔法抗性种子;
        case A::幸运:
            return EM_Item::幸运种子;
    }
    throw std::out_of_range("attributeType " + std::to_string(static_cast<int>(attribute)));
}

}  // namespace Marovane::Runtime::GameEvent
