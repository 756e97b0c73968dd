/*
 * Runs the weapon choice before a duel on the shared state in Global::DUEL. OnInit wires the fixed
 * buttons and makes the pools; OnOpen takes back the entries of the last opening, assigns the
 * sides, filters both units' weapons by distance and fills the page. A weapon choice goes through
 * ChooseWeapon to RefreshDuelData, which sets the duel weapon of both units, has CalBattleData
 * compose the duel and only then redraws. The attack order is built from duel.battleList, so
 * composing has to come before drawing.
 */
#include "UI/Battle/UI_DuelPrepare_Controller.h"

#include <cstdlib>

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Global.h"
#include "Feature/Robot/RobotHelper.h"
#include "UI/Battle/DuelForecast.h"
#include "UI/Battle/DuelSides.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_Details_Skill_View.h"
#include "Utility/Runtime/RunTimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

using Ostrel::Utility::RunTimeUtil;

OSTREL_UI_PANEL(UI_DuelPrepare_Controller);

namespace {

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->setText(s);
}

// Replaces the listeners instead of adding one. Pooled entries and the weapon panel are bound
// again and again, and without the removal one click would also run the handlers of earlier
// weapons. A null button is skipped.
void Rebind(engine::Button* button, std::function<void()> fn) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}

void Show(engine::GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}

// An index past the end, or a missing config, gives an empty string: with 12 masks, Mask(11) is
// the last one and Mask(13) is empty. A negative index is not checked for, so callers pass 0 or
// more.
std::string Mask(int i) {
    const auto& masks = SO_Config::CONFIG ? SO_Config::CONFIG->masks : std::vector<std::string>{};
    return i < static_cast<int>(masks.size()) ? masks[static_cast<size_t>(i)] : std::string();
}

}  // namespace

void UI_DuelPrepare_Controller::OnInit() {
    UI_DuelPrepare_View* v = prepareView();
    if (!v) return;
    // Has to come before the handlers below, which are bound only if the detail panels have been
    // found or placed.
    v->BindDetails();
    InitPool();
    Rebind(v->取消按钮, [this] { OnClickCancel(); });
    Rebind(v->攻击按钮, [this] { OnClickStart(); });
    if (UI_Details_Item_View* item = v->物品详细信息页面) {
        Rebind(item->物品详细信息关闭, [item, v] {
            Show(item->详细物品信息, false);
            UIExtender::PlaySound(v->soundCancel);
        });
        // The image takes hits only from alpha 0.1 up, so the nearly transparent parts of the
        // close button do not count as the button.
        if (item->物品详细信息关闭)
            if (auto* image = dynamic_cast<engine::UiImage*>(item->物品详细信息关闭->targetGraphic))
                image->alphaHitTestMinimumThreshold = 0.1f;
        Rebind(item->物品特殊效果关闭, [item, v] {
            Show(item->物品特殊效果信息, false);
            UIExtender::PlaySound(v->soundCancel);
        });
    }
    if (UI_Details_Skill_View* skill = v->技能详细信息页面)
        Rebind(skill->人物技能关闭, [skill, v] {
            Show(skill->人物技能信息, false);
            UIExtender::PlaySound(v->soundCancel);
        });
}

// Each pool gets its template, the list its entries are shown in and the common 对象池 object. A
// missing template leaves its pool null, and the list functions then add nothing.
void UI_DuelPrepare_Controller::InitPool() {
    UI_DuelPrepare_View* v = prepareView();
    if (v->可用武器图标预制体)
        weaponPool =
            std::make_unique<Pool<UI_DuelPrepare_Weapon_View>>(v->可用武器图标预制体, v->武器列表, v->对象池);
    if (v->可用技能图标预制体) {
        // Both sides use the same icon template but need a pool each, because a pool is tied to
        // one parent list.
        skillPoolLeft = std::make_unique<Pool<UI_SkillIcon_View>>(v->可用技能图标预制体,
                                                                  v->左侧方信息.技能列表, v->对象池);
        skillPoolRight = std::make_unique<Pool<UI_SkillIcon_View>>(v->可用技能图标预制体,
                                                                   v->右侧方信息.技能列表, v->对象池);
    }
    order.Init(v->攻击标识预制体, v->被攻击标识预制体, v->攻击时物品特效预制体, v->攻击时人物技能预制体,
               v->攻击顺序列表, v->对象池);
}

void UI_DuelPrepare_Controller::OnOpen() {
    if (Global::OPERATE) Global::OPERATE->duelOver = false;
    Feature_Duel& duel = *Global::DUEL;
    // The distance is taken anew from the units' current cells at each opening, and before the
    // weapon lists below are filtered by it.
    if (duel.challenger && duel.acceptor)
        duel.distance =
            RunTimeUtil::DistanceTo(duel.challenger->CellPosCurrent, duel.acceptor->CellPosCurrent);
    ResetPool(true);
    ResetUI();
    // Decides leftRole and rightRole, which everything below reads.
    InitRole();
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::InitSkillAtDuelUI);
    leftWeapons =
        duel.leftRole ? WeaponsInRange(*duel.leftRole, duel.distance) : std::vector<std::shared_ptr<Item>>{};
    rightWeapons = duel.rightRole ? WeaponsInRange(*duel.rightRole, duel.distance)
                                  : std::vector<std::shared_ptr<Item>>{};
    // One player unit on either side is enough. An empty rightWeapons does not hide the page: the
    // right unit can be without a counter weapon.
    const bool playerIn = (duel.leftRole && duel.leftRole->Faction == EM_Faction::玩家) ||
                          (duel.rightRole && duel.rightRole->Faction == EM_Faction::玩家);
    engine::GameObject* page = view ? view->gameObject() : nullptr;
    if (!leftWeapons.empty() && playerIn) {
        if (page) page->SetActive(true);
        // The entries must exist before RefreshDuelData runs, since it also sets their selection
        // marks; it starts from weaponIndex 0, set by ResetUI.
        InitWeaponSelectList();
        InitSkillList(duel.leftRole, true);
        InitSkillList(duel.rightRole, false);
        if (UI_DuelPrepare_View* v = prepareView()) {
            InitDuelInfo(v->左侧方信息, *duel.leftRole);
            InitDuelInfo(v->右侧方信息, *duel.rightRole);
        }
        RefreshDuelData();
    } else {
        if (page) page->SetActive(false);
        // No weapon is chosen on this path: the duel is composed with the DuelWeapon each unit
        // already has, and the headers stay unfilled.
        duel.CalBattleData();
        RefreshDuelData_BattleList();
    }
}

// Keeps the order of UsableAttackWeapons and drops null items. weaponIndex and the indices held by
// the weapon buttons are positions in this result, not in the unit's own list.
std::vector<std::shared_ptr<Item>> UI_DuelPrepare_Controller::WeaponsInRange(const Role& role, int distance) {
    std::vector<std::shared_ptr<Item>> out;
    for (const auto& item : role.UsableAttackWeapons.Values())
        if (item && item->InRange(distance)) out.push_back(item);
    return out;
}

// With isInit true all entries go back, for a new opening. With false only the attack order is
// emptied, as a weapon change leaves the weapon list and the skill icons as they are.
void UI_DuelPrepare_Controller::ResetPool(bool isInit) {
    if (isInit) {
        // Entries are handed back before the lists are cleared; these lists are the page's only
        // record of what it took from the pools.
        for (auto* entry : weaponViewList) weaponPool->BackToPool(entry);
        for (auto* icon : skillViewListLeft) skillPoolLeft->BackToPool(icon);
        for (auto* icon : skillViewListRight) skillPoolRight->BackToPool(icon);
        weaponViewList.clear();
        skillViewListLeft.clear();
        skillViewListRight.clear();
    }
    order.Reset();
}

void UI_DuelPrepare_Controller::ResetUI() {
    // Reset ahead of the view check, so an index from a longer weapon list of an earlier duel
    // cannot outlive it.
    weaponIndex = 0;
    UI_DuelPrepare_View* v = prepareView();
    if (!v) return;
    if (UI_Details_Item_View* item = v->物品详细信息页面) {
        Show(item->详细物品信息, false);
        Show(item->物品特殊效果信息, false);
    }
    if (UI_Details_Skill_View* skill = v->技能详细信息页面) Show(skill->人物技能信息, false);
}

// Returns false without touching the buttons when the sides cannot be assigned. Otherwise the left
// unit being the challenger decides both the button text and whether cancel is shown.
bool UI_DuelPrepare_Controller::InitRole() {
    if (!DuelSides::Assign()) return false;
    const Feature_Duel& duel = *Global::DUEL;
    const bool challengerLeft = duel.leftRole == duel.challenger;
    if (UI_DuelPrepare_View* v = prepareView()) {
        SetText(v->攻击按钮文本, challengerLeft ? "攻击" : "反击");
        if (v->取消按钮) v->取消按钮->gameObject()->SetActive(challengerLeft);
    }
    return true;
}

void UI_DuelPrepare_Controller::InitWeaponSelectList() {
    UI_DuelPrepare_View* v = prepareView();
    if (!weaponPool || !v) return;
    for (size_t i = 0; i < leftWeapons.size(); ++i) {
        UI_DuelPrepare_Weapon_View* entry = weaponPool->GetFromPool();
        if (!entry) continue;
        UIExtender::SetSprite(entry->武器图标, leftWeapons[i]->database->icon);
        Show(entry->选中标志, false);
        // Captured by value, so each button keeps its own position: the third entry calls
        // OnClickWeapon(2).
        const int index = static_cast<int>(i);
        Rebind(entry->武器按钮, [this, index] { OnClickWeapon(index); });
        weaponViewList.push_back(entry);
    }
    Rebind(v->上一把武器, [this] { OnClickPrevious(); });
    Rebind(v->下一把武器, [this] { OnClickNext(); });
}

// Adds one icon per usable skill to the chosen side's list. The border and awakened look are those
// at opening time.
void UI_DuelPrepare_Controller::InitSkillList(const std::shared_ptr<Role>& role, bool isLeft) {
    auto& pool = isLeft ? skillPoolLeft : skillPoolRight;
    auto& list = isLeft ? skillViewListLeft : skillViewListRight;
    if (!role || !pool) return;
    for (EM_Skill id : role->UsableSkills) {
        const std::shared_ptr<SO_Skill>& data = SO_Skill::DB().At(id);
        UI_SkillIcon_View* icon = pool->GetFromPool();
        if (!icon) continue;
        icon->Show(data->iconSmall, data->border, role->IsAwakened);
        // The handler holds the unit weakly, so a pooled icon does not keep a unit alive; once the
        // unit is gone the click does nothing. IsAwakened is read at the click.
        std::weak_ptr<Role> weak = role;
        Rebind(icon->技能按钮, [this, weak, data] {
            auto unit = weak.lock();
            UI_DuelPrepare_View* v = prepareView();
            if (unit && v) UIExtender::ShowSkillInfo(unit->IsAwakened, v->技能详细信息页面, *data);
        });
        list.push_back(icon);
    }
}

// Fills the header parts that do not depend on the weapon, so once per opening is enough. A unit
// with 18 of 30 HP shows "18 / 30".
void UI_DuelPrepare_Controller::InitDuelInfo(UI_DuelPrepare_View::RoleData& data, const Role& role) {
    UIExtender::SetSprite(data.人物头像, role.Icon);
    SetText(data.人物名称, role.Name);
    SetText(data.人物等级, std::to_string(role.Level));
    SetText(data.人物生命值, std::to_string(role.Hp) + " / " + std::to_string(role.九维生命值上限));
}

void UI_DuelPrepare_Controller::OnClickCancel() {
    UI_DuelPrepare_View* v = prepareView();
    Close();
    if (Global::OPERATE) Global::OPERATE->duelCancel = true;
    if (v) UIExtender::PlaySound(v->soundCancel);
}

// Composes nothing itself: the duel page opens on the state the last refresh left in Global::DUEL.
void UI_DuelPrepare_Controller::OnClickStart() {
    OpenPanel<UI_Duel_Controller>();
    if (UI_DuelPrepare_View* v = prepareView()) UIExtender::PlaySound(v->soundBattle);
}

// The common path of all weapon buttons. The index is set first because RefreshDuelData reads it,
// and the old attack order is emptied before a new one is built. The caller passes an index within
// leftWeapons.
void UI_DuelPrepare_Controller::ChooseWeapon(int index, const std::string& sound) {
    weaponIndex = index;
    ResetPool(false);
    RefreshDuelData();
    UIExtender::PlaySound(sound);
}

void UI_DuelPrepare_Controller::OnClickPrevious() {
    const int n = static_cast<int>(leftWeapons.size());
    if (n == 0) return;
    // With three weapons, going back from index 0 selects index 2.
    ChooseWeapon(weaponIndex == 0 ? n - 1 : weaponIndex - 1, prepareView() ? prepareView()->soundPage : "");
}

void UI_DuelPrepare_Controller::OnClickNext() {
    const int n = static_cast<int>(leftWeapons.size());
    if (n == 0) return;
    // With three weapons, going forward from index 2 selects index 0.
    ChooseWeapon(weaponIndex >= n - 1 ? 0 : weaponIndex + 1, prepareView() ? prepareView()->soundPage : "");
}

void UI_DuelPrepare_Controller::OnClickWeapon(int index) {
    if (index < 0 || index >= static_cast<int>(leftWeapons.size())) return;
    ChooseWeapon(index, prepareView() ? prepareView()->soundClick : "");
}

// Does nothing unless both units and at least one left weapon are there. Both weapons are set
// before CalBattleData, and the texts and the attack order follow it.
void UI_DuelPrepare_Controller::RefreshDuelData() {
    Feature_Duel& duel = *Global::DUEL;
    if (!duel.leftRole || !duel.rightRole || leftWeapons.empty()) return;
    duel.leftRole->DuelWeapon = leftWeapons[static_cast<size_t>(weaponIndex)];
    // The search is given the left unit, so that unit's weapon is set first. Its candidates are
    // the right weapons found in range at opening.
    duel.rightRole->DuelWeapon =
        RobotHelper::SearchCounterWeaponByAttackTarget(duel.rightRole, duel.leftRole, rightWeapons);
    duel.CalBattleData();
    RefreshDuelData_WeaponInfo();
    if (UI_DuelPrepare_View* v = prepareView()) {
        // Each side is forecast against the other, hence the swapped units in the second call.
        RefreshDuelData_RoleBattleInfo(v->左侧方信息, *duel.leftRole, *duel.rightRole, false);
        RefreshDuelData_RoleBattleInfo(v->右侧方信息, *duel.rightRole, *duel.leftRole, true);
        RefreshDuelData_RoleBattleInfoModifier(v->左侧方信息, *duel.leftRole);
        RefreshDuelData_RoleBattleInfoModifier(v->右侧方信息, *duel.rightRole);
    }
    RefreshDuelData_BattleList();
}

// Shows the weapon's base values from its database entry; only the durability belongs to the item
// itself.
void UI_DuelPrepare_Controller::RefreshDuelData_WeaponInfo() {
    UI_DuelPrepare_View* v = prepareView();
    if (!v || weaponIndex >= static_cast<int>(leftWeapons.size())) return;
    const std::shared_ptr<Item>& weapon = leftWeapons[static_cast<size_t>(weaponIndex)];
    const SO_Item& data = *weapon->database;
    UIExtender::SetSprite(v->当前武器信息图标, data.icon);
    SetText(v->当前武器信息名称, data.名称);
    SetText(v->当前武器行动点消耗, std::to_string(data.行动力消耗));
    SetText(v->当前武器基础命中率, std::to_string(data.命中率));
    SetText(v->当前武器剩余耐久, std::to_string(weapon->Durability));
    SetText(v->当前武器基础攻击力, std::to_string(data.攻击力));
    SetText(v->当前武器基础必杀率, std::to_string(data.必杀率));
    SetText(v->当前武器重量, std::to_string(data.重量));
    // Slots beyond the weapon's affixes are blanked and take no click.
    for (size_t i = 0; i < v->当前武器特效列表.size(); ++i) {
        engine::UiImage* image = v->当前武器特效列表[i];
        // The button list may be shorter than the image list; a slot without a button still shows
        // its icon. Affixes beyond the last slot are not shown.
        engine::Button* button = i < v->当前武器特效列表按钮.size() ? v->当前武器特效列表按钮[i] : nullptr;
        if (i >= data.特殊效果.size()) {
            UIExtender::SetSprite(image, "");
            if (button) button->onClick.RemoveAllListeners();
            continue;
        }
        const std::shared_ptr<SO_Affix> affix = data.特殊效果[i];
        UIExtender::SetSprite(image, affix->icon);
        // Holds its own reference to the affix, so the text remains available for as long as the
        // handler is bound.
        Rebind(button, [v, affix] {
            UI_Details_Item_View* item = v->物品详细信息页面;
            if (!item) return;
            SetText(item->物品特殊效果描述, affix->effectDescription);
            Show(item->物品特殊效果信息, true);
            if (v->物品详细信息页面位置)
                v->物品详细信息页面位置->SetAnchoredPositionX(std::abs(v->物品详细信息页面位置->anchoredPosition().x));
            UIExtender::PlaySound(v->soundClick);
        });
    }
    // Sets every entry's mark, which also clears the one of the previous choice.
    for (size_t i = 0; i < weaponViewList.size(); ++i)
        Show(weaponViewList[i]->选中标志, static_cast<int>(i) == weaponIndex);
}

void UI_DuelPrepare_Controller::RefreshDuelData_RoleBattleInfo(UI_DuelPrepare_View::RoleData& data,
                                                               const Role& me, const Role& other,
                                                               bool isRight) {
    // Worked out once from both units, so the four numbers below belong to the same forecast.
    const DuelForecast f = DuelForecast::Of(me, other);
    SetText(data.人物行动点, std::to_string(me.九维行动点));
    SetText(data.人物攻击, std::to_string(f.attack));
    SetText(data.人物防御, std::to_string(f.defence));
    if (data.人物命中) Feature_Data::SetBattleAttributePoint(*data.人物命中, f.hit);
    if (data.人物必杀) Feature_Data::SetBattleAttributePoint(*data.人物必杀, f.critical);
    if (const std::shared_ptr<Item>& weapon = me.DuelWeapon) {
        SetText(data.人物当前武器信息名称, weapon->database->名称);
        UIExtender::SetSprite(data.人物当前武器信息图标, weapon->database->icon);
        // Held weakly, so the button does not keep the item alive; the durability shown is the one
        // at the click.
        std::weak_ptr<Item> weak = weapon;
        Rebind(data.人物当前武器信息图标按钮, [this, weak, isRight] {
            auto item = weak.lock();
            UI_DuelPrepare_View* v = prepareView();
            if (!item || !v) return;
            UIExtender::ShowDetail(v->物品详细信息页面, *item->database, item->Durability,
                                   Mask(isRight ? 13 : 11), Mask(isRight ? 12 : 10));
            if (v->物品详细信息页面位置) {
                // Both sides share one panel position, and an earlier click may have left x
                // negative. Taking the absolute value first makes the result independent of that:
                // from 300 or -300, the left side gives 300 and the right side -300.
                const float x = std::abs(v->物品详细信息页面位置->anchoredPosition().x);
                v->物品详细信息页面位置->SetAnchoredPositionX(isRight ? -x : x);
            }
            UIExtender::PlaySound(v->soundClick);
        });
    } else {
        // A unit without a weapon shows the name and icon of the entry 无, or blanks if there is
        // none. The listener is removed so that a click does not open the weapon shown before.
        const auto* none = SO_Item::DB().Find(EM_Item::无);
        SetText(data.人物当前武器信息名称, none ? (*none)->名称 : std::string());
        UIExtender::SetSprite(data.人物当前武器信息图标, none ? (*none)->icon : std::string());
        if (data.人物当前武器信息图标按钮) data.人物当前武器信息图标按钮->onClick.RemoveAllListeners();
    }
}

// Colours the numbers by the unit's bonuses. Attack and defence take theirs from DuelForecast, the
// other three straight from the unit.
void UI_DuelPrepare_Controller::RefreshDuelData_RoleBattleInfoModifier(UI_DuelPrepare_View::RoleData& data,
                                                                       const Role& me) {
    if (data.人物行动点) Feature_Data::RoleAttributeColor(*data.人物行动点, me.九维行动点加成);
    if (data.人物攻击) Feature_Data::RoleAttributeColor(*data.人物攻击, DuelForecast::AttackBonus(me));
    if (data.人物防御) Feature_Data::RoleAttributeColor(*data.人物防御, DuelForecast::DefenceBonus(me));
    if (data.人物命中) Feature_Data::RoleAttributeColor(*data.人物命中, me.命中率加成);
    if (data.人物必杀) Feature_Data::RoleAttributeColor(*data.人物必杀, me.必杀率加成);
}

// Separate from RefreshDuelData because the hidden page needs it alone. Both callers have emptied
// the order beforehand, through ResetPool.
void UI_DuelPrepare_Controller::RefreshDuelData_BattleList() {
    const Feature_Duel& duel = *Global::DUEL;
    order.Build(duel.battleList, duel.leftRole);
}

}  // namespace Marovane::Runtime
