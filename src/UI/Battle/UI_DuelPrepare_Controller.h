#pragma once
// The duel preparation page, shown between choosing a duel's target and the duel. It puts the two
// units on their sides, lets the player pick the left unit's weapon (the computer's counter weapon
// is chosen again against each choice), composes the duel anew on every change so the forecast and
// the attack order show the duel exactly as it will be fought, and offers the start ("攻击", or
// "反击" when the left unit was challenged, which cannot be declined) and, for a challenger on the
// left, cancel. In a duel without a player unit, or without a weapon for the left unit, the page is
// open but hidden: it only composes the duel and fills the attack order. Opening clears duelOver;
// cancel sets duelCancel.
#include <memory>
#include <vector>

#include "UI/Battle/DuelAttackOrder.h"
#include "UI/Battle/UI_DuelPrepare_View.h"
#include "UI/Battle/UI_DuelPrepare_Weapon_View.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/View/UI_SkillIcon_View.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"

namespace Marovane::Runtime {

class Item;
class Role;

class UI_DuelPrepare_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_DuelPrepare_View;
    using UIPanelController::UIPanelController;

    void OnInit() override;
    void OnOpen() override;
    void OnClickCancel();
    void OnClickStart();
    // The weapon buttons: one back or forward, wrapping around, or the entry's weapon.
    void OnClickPrevious();
    void OnClickNext();
    void OnClickWeapon(int index);

    int weaponIndex = 0;
    std::vector<std::shared_ptr<Item>> leftWeapons, rightWeapons;
    const DuelAttackOrder& AttackOrder() const { return order; }
    const std::vector<UI_DuelPrepare_Weapon_View*>& WeaponViews() const { return weaponViewList; }
    const std::vector<UI_SkillIcon_View*>& SkillViews(bool isLeft) const {
        return isLeft ? skillViewListLeft : skillViewListRight;
    }
    UI_DuelPrepare_View* prepareView() const { return dynamic_cast<UI_DuelPrepare_View*>(view); }

private:
    void InitPool();
    void ResetPool(bool isInit);
    void ResetUI();
    bool InitRole();
    void InitWeaponSelectList();
    void InitSkillList(const std::shared_ptr<Role>& role, bool isLeft);
    void InitDuelInfo(UI_DuelPrepare_View::RoleData& data, const Role& role);
    void RefreshDuelData();
    void RefreshDuelData_WeaponInfo();
    void RefreshDuelData_RoleBattleInfo(UI_DuelPrepare_View::RoleData& data, const Role& me,
                                        const Role& other, bool isRight);
    void RefreshDuelData_RoleBattleInfoModifier(UI_DuelPrepare_View::RoleData& data, const Role& me);
    void RefreshDuelData_BattleList();
    void ChooseWeapon(int index, const std::string& sound);
    static std::vector<std::shared_ptr<Item>> WeaponsInRange(const Role& role, int distance);

    template <class T>
    using Pool = Ostrel::Utility::SceneObjectPool<T>;
    std::vector<UI_DuelPrepare_Weapon_View*> weaponViewList;
    std::unique_ptr<Pool<UI_DuelPrepare_Weapon_View>> weaponPool;
    std::vector<UI_SkillIcon_View*> skillViewListLeft, skillViewListRight;
    std::unique_ptr<Pool<UI_SkillIcon_View>> skillPoolLeft, skillPoolRight;
    DuelAttackOrder order;
};

}  // namespace Marovane::Runtime
