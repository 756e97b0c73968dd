/*
 * Looks at the cells around the opponent at duel start and raises the battle attributes of the
 * duel's own side according to where its friends stand. The two formation tests share one cell
 * lookup, and the stronger formation is tried first.
 */
#include "Logic/Skills/Skill_夹击.h"

#include <algorithm>

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Duel.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

namespace {
// An empty cell counts as no friend, and so does a missing role registry. The faction list is read
// as it stands, so callers refresh it with UpdateFriendFactions first.
bool FriendOn(const Role& me, Vector2Int cell) {
    std::shared_ptr<Role> found;
    if (!Global::ROLE || !Global::ROLE->HadRole(cell, found)) return false;
    return std::find(me.FriendFactions.begin(), me.FriendFactions.end(), found->Faction) !=
           me.FriendFactions.end();
}
}  // namespace

Skill_夹击::Skill_夹击() {
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &Skill_夹击::每次决斗开始前);
}

bool Skill_夹击::检测构成包围(Role& me, const Role& other) {
    me.UpdateFriendFactions();
    const Vector2Int at = other.CellPosCurrent;
    // The four orthogonal neighbours; diagonal cells play no part.
    const Vector2Int around[] = {{at.x, at.y + 1}, {at.x, at.y - 1}, {at.x - 1, at.y}, {at.x + 1, at.y}};
    return std::all_of(std::begin(around), std::end(around),
                       [&](Vector2Int cell) { return FriendOn(me, cell); });
}

bool Skill_夹击::检测构成夹击(Role& me, const Role& other) {
    me.UpdateFriendFactions();
    // Mirrors me's cell through the opponent's: from (2,3) against (3,3) the cell is (2*3-2,
    // 2*3-3) = (4,3).
    const Vector2Int beyond{2 * other.CellPosCurrent.x - me.CellPosCurrent.x,
                            2 * other.CellPosCurrent.y - me.CellPosCurrent.y};
    return FriendOn(me, beyond);
}

void Skill_夹击::每次决斗开始前(std::shared_ptr<Duel> duel) {
    const std::shared_ptr<Role>& me = duel->me;
    // Cleared before the early return, so a mark from a former duel does not outlive a duel
    // without the boost.
    ResetTriggerEffect(me);
    if (!me->DuelWeapon || RuleSupport::Duel().distance > 1) return;
    const SO_Skill& data = RuleSupport::SkillData(ID());
    const bool awakened = me->IsAwakened;
    using A = Role::EM_BattleAttribute;
    // A holder beside the opponent that meets this test also meets the one below, as the far cell
    // is among the four. Testing it first, with else, gives the larger boost alone instead of
    // both.
    if (检测构成包围(*me, *duel->other)) {
        TriggerEffect(me);
        // One amount goes to both the physical and the magic attack, so the gain does not depend
        // on which of them the weapon uses.
        const int attack = RuleSupport::Scaled(data.modifier3, awakened);
        me->UpdateBattleAttribute(A::物理攻击力, attack);
        me->UpdateBattleAttribute(A::魔法攻击力, attack);
        me->UpdateBattleAttribute(A::命中率, RuleSupport::Scaled(data.modifier4, awakened));
        me->UpdateBattleAttribute(A::必杀率, RuleSupport::Scaled(data.modifier5, awakened));
    } else if (检测构成夹击(*me, *duel->other)) {
        TriggerEffect(me);
        const int attack = RuleSupport::Scaled(data.modifier1, awakened);
        me->UpdateBattleAttribute(A::物理攻击力, attack);
        me->UpdateBattleAttribute(A::魔法攻击力, attack);
        me->UpdateBattleAttribute(A::命中率, RuleSupport::Scaled(data.modifier2, awakened));
    }
}

}  // namespace Logic
