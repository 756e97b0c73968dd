/*
 * Runs a healer's turn: find allies in need, choose the one with the lowest HP share, get into
 * staff range, heal and end the action. RobotLogic refreshes the unit's lists and hands over to
 * Healing for a reachable patient, to NotCanHeal for one out of reach, or to the secondary mode
 * when nobody needs help. CombatHealMode calls GetHealTarget and Healing directly, so those rely
 * on lists and ranges the caller has already refreshed.
 */
#include "Feature/Robot/ActionMode/HealingSupportMode.h"

#include <cmath>

#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_UI.h"
#include "Feature/Robot/ActionMode/Secondary.h"
#include "UI/UISystem.h"
#include "UI/View/UI_Role_View.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "engine/async/Waits.h"

namespace Marovane::Runtime {

using namespace RobotModes;

namespace {
// Used in the log lines of the shared steps, which therefore name supply even when CombatHealMode
// started them.
constexpr EM_RobotActionType kSupply = EM_RobotActionType::补给;
}

engine::Task<void> HealingSupportMode::RobotLogic() {
    auto me = RobotHelper::Me();
    me->UpdateFriendFactions();
    me->UpdateNeedHeal(me->HealerDistance);
    // Besides choosing the secondary mode, this return keeps an empty list away from GetHealTarget
    // below.
    if (me->NeedHealRoles().empty()) {
        const EM_RobotActionType sub = SecondaryOf(*me);
        RobotHelper::Say(ActionType(), *me, "周围没有需要治疗的同伴, 执行次要逻辑: " + ToString(sub));
        co_await Global::ROBOT->Mode(sub).RobotLogic();
        co_return;
    }
    me->UpdateActionRange(Feature_Data::EM_RoleAction::Heal);
    // A unit without a job gets zero steps, so it heals from where it stands or not at all.
    FloodFill::Result* range = RobotHelper::MoveRangeOf(me, me->Job ? me->Job->moveStep : 0);
    me->UpdateCanHeal(*range);
    bool hasTarget = false;
    int percent = 0;
    std::shared_ptr<Role> patient = GetHealTarget(hasTarget, percent);
    if (hasTarget)
        co_await Healing(range, patient);
    else
        co_await NotCanHeal(range, patient);
}

// Reachable allies come first, even if someone out of reach is worse off. hasTarget tells the
// caller which list the patient came from.
std::shared_ptr<Role> HealingSupportMode::GetHealTarget(bool& hasTarget, int& minPercent) const {
    auto me = RobotHelper::Me();
    hasTarget = !me->CanHealRoles().empty();
    return GetMinPercentRole(hasTarget ? me->CanHealRoles() : me->NeedHealRoles(), minPercent);
}

// Needs a non-empty list. The strict comparison keeps the first unit on ties: 60, 35, 35 returns
// the second.
std::shared_ptr<Role> HealingSupportMode::GetMinPercentRole(const std::vector<std::shared_ptr<Role>>& roles,
                                                            int& minPercent) {
    std::shared_ptr<Role> best = roles.front();
    minPercent = GetHpPercent(*best);
    for (const auto& role : roles) {
        const int p = GetHpPercent(*role);
        if (p < minPercent) {
            minPercent = p;
            best = role;
        }
    }
    return best;
}

int HealingSupportMode::GetHpPercent(const Role& role) {
    // Avoids dividing by zero; such a unit counts as 0% and so ranks as the most hurt.
    if (role.九维生命值上限 <= 0) return 0;
    const float p = static_cast<float>(role.Hp) * 100.0f / static_cast<float>(role.九维生命值上限);
    // The cast drops the fraction: 29 of 60 HP is 48.33, giving 48. HP above the maximum gives
    // 100.
    return std::clamp(static_cast<int>(p), 0, 100);
}

engine::Task<void> HealingSupportMode::Healing(FloodFill::Result* moveRange,
                                               std::shared_ptr<Role> healTargetRole) {
    auto me = RobotHelper::Me();
    // Self-healing is split off because the position search skips distance 0.
    if (healTargetRole->ID == me->ID) {
        co_await HealSelf(healTargetRole);
        co_return;
    }
    int distance = 0;
    std::optional<FloodFill::Node> node;
    // There are three outcomes: false means heal from here, true with a node means walk there
    // first, and true without a node means no cell was found, so the action ends unhealed.
    if (!GetHealPosition(*moveRange, healTargetRole, distance, node)) {
        RobotHelper::Say(kSupply, *me, "不需要移动, 直接原地发起治疗");
        co_await RobotHelper::CameraOnMe();
        co_await RobotActionHeal(distance, healTargetRole);
    } else if (node) {
        RobotHelper::Say(kSupply, *me, "移动后发起治疗");
        co_await RobotHelper::CameraOnMe();
        co_await RobotHelper::MoveFirst(*node);
        co_await RobotActionHeal(distance, healTargetRole);
    } else {
        RobotHelper::SayImpossible("错误! 计算发起治疗的位置时没有找到合适的位置! 由于发生错误, 直接待机!");
        co_await Global::ROLE->SetRoleEnd(me->ID);
    }
}

// Returns whether a move is needed, not whether a place was found. customHealRange receives the
// distance at which the staff will be used and stays 0 if the search fails.
bool HealingSupportMode::GetHealPosition(const FloodFill::Result& moveRange,
                                         const std::shared_ptr<Role>& other, int& customHealRange,
                                         std::optional<FloodFill::Node>& targetNode) const {
    auto me = RobotHelper::Me();
    targetNode.reset();
    customHealRange = 0;
    const int d = Distance(*me, *other);
    // Standing at a usable distance already wins over looking for another cell.
    if (Has(me->ActionRange, d)) {
        customHealRange = d;
        return false;
    }
    // Tries the distances from the last entry to the first and stops at the first with a cell.
    // With entries 0, 1, 2 it tries 2, then 1.
    for (auto r = me->ActionRange.rbegin(); r != me->ActionRange.rend(); ++r) {
        // Distance 0 would mean the patient's own cell.
        if (*r == 0) continue;
        int weight = 0;
        if (auto node = RobotHelper::GetNodeAtDistance(moveRange, other->CellPosCurrent, *r, weight)) {
            targetNode = node;
            customHealRange = *r;
            break;
        }
    }
    return true;
}

engine::Task<void> HealingSupportMode::HealSelf(std::shared_ptr<Role> other) {
    auto me = RobotHelper::Me();
    bool canSelf = false;
    // One usable staff with a minimum range of 0 is enough.
    for (const auto& [id, staff] : me->UsableHealWeapons) canSelf = canSelf || staff->database->最小范围 == 0;
    if (canSelf) {
        RobotHelper::Say(kSupply, *me, "可以对自己实施治疗");
        co_await RobotHelper::CameraOnMe();
        co_await RobotActionHeal(0, other);
    } else {
        RobotHelper::Say(kSupply, *me, "无法对自己实施治疗, 只能待机");
        co_await Global::ROLE->SetRoleEnd(me->ID);
    }
}

// Spends the turn closing in on the patient. The action ends whether or not the unit moved, so the
// healer does not act twice.
engine::Task<void> HealingSupportMode::NotCanHeal(FloodFill::Result* moveRange,
                                                  std::shared_ptr<Role> friendRole) {
    auto me = RobotHelper::Me();
    std::optional<FloodFill::Node> cell = co_await RobotHelper::GetNearestNode(moveRange, friendRole);
    if (cell && cell->position != me->CellPosCurrent) {
        RobotHelper::Say(kSupply, *me, "无法实施治疗, 向目标移动");
        co_await RobotHelper::CameraOnMe();
        co_await RobotHelper::MoveFirst(*cell);
    } else {
        RobotHelper::Say(kSupply, *me, "无法实施治疗, 且已处于最近位置, 直接待机");
    }
    co_await Global::ROLE->SetRoleEnd(me->ID);
}

engine::Task<void> HealingSupportMode::RobotActionHeal(int customHealRange,
                                                       std::shared_ptr<Role> healTargetRole) {
    auto me = RobotHelper::Me();
    std::vector<std::shared_ptr<Item>> staffs = me->UsableHealWeapons.Values();
    // The need is the patient's missing HP: 18 of 30 gives 12, which steers the choice of staff.
    auto weapon =
        GetHealWeapon(*me, customHealRange, healTargetRole->九维生命值上限 - healTargetRole->Hp, staffs);
    if (!weapon) {
        RobotHelper::SayImpossible("错误! 治疗距离 " + std::to_string(customHealRange) +
                                   " 中没有合适的治疗武器!");
        co_await Global::ROLE->SetRoleEnd(me->ID);
        co_return;
    }
    // Experience and heal amount are worked out before the staff is used and the HP rises, so
    // neither sees the changed values.
    const int exp = Feature_Data::HealExp(*me, *healTargetRole);
    const int points = Feature_Data::HealPoint(*me, *weapon);
    me->UseItem(weapon);
    healTargetRole->UpdateHp(points, true);
    // The view can be absent; the HP change above does not depend on it.
    if (auto* view = healTargetRole->ViewRoot.get()) view->PlayEffectHealing();
    if (Global::AUDIO && SO_Config::CONFIG) Global::AUDIO->PlaySound(SO_Config::CONFIG->soundHeal);
    co_await engine::Delay(1.1);
    if (exp > 0 && Global::UI && Global::UI->UI) {
        auto* window = Global::UI->UI->Window().Open<UI_Exp_Controller>(UI_Exp_Controller::ExpParam(me, exp));
        // The action ends only after the player has clicked the experience window away.
        if (window) co_await window->AsyncWaitClick();
    }
    co_await Global::ROLE->SetRoleEnd(me->ID);
}

// Picks the weakest staff that covers the need, or the strongest if none does. For a need of 12,
// staffs healing 8, 20 and 15 give 15; for a need of 30 they give 20. Returns null when no staff
// reaches the distance.
std::shared_ptr<Item> HealingSupportMode::GetHealWeapon(const Role& healer, int customRange,
                                                        int needHealPoint,
                                                        const std::vector<std::shared_ptr<Item>>& weapons) {
    std::shared_ptr<Item> choice;
    bool enough = false;
    int best = -999999;
    for (const auto& weapon : weapons) {
        if (!weapon->InRange(customRange)) continue;
        const int p = Feature_Data::HealPoint(healer, *weapon);
        if (p >= needHealPoint) {
            // The first sufficient staff must replace a weaker one even though its value is
            // higher, which is why enough is tested before the comparison. After that only a
            // smaller sufficient value wins, and equal ones keep the earlier staff.
            if (!enough || p < best) {
                enough = true;
                best = p;
                choice = weapon;
            }
        } else if (!enough && p > best) {
            best = p;
            choice = weapon;
        }
    }
    return choice;
}

}  // namespace Marovane::Runtime
