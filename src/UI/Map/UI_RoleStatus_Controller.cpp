/*
 * Fills the status page for one unit and lets the player page through others, pausing
 * Global::OPERATE while it is open. Opening, paging and switching between attributes and growth
 * all end in RefreshUI, which updates the unit first and then rebuilds items, skills, header and
 * attribute rows. List entries come from two scene pools and are handed back at the start of the
 * next rebuild. The page keeps its own currentRole, so paging does not change the globally
 * selected unit.
 */
#include "UI/Map/UI_RoleStatus_Controller.h"

#include <algorithm>
#include <cmath>

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "UI/Map/MapLooks.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_Details_Skill_View.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_RoleStatus_Controller);

using namespace MapLooks;

namespace {
const engine::Color kYellow(1, 0.92156863f, 0.015686275f, 1);
}

UI_RoleStatus_Controller::UI_RoleStatus_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                                   Ostrel::Utility::ClassId id)
    : UIPanelController(m, v, std::move(id)), statusView(dynamic_cast<UI_RoleStatus_View*>(v)) {}

// Rounds to the nearest whole number instead of cutting off; in the default rounding mode halves
// go to the even side, so 0.125 gives 12 and 0.375 gives 38.
int UI_RoleStatus_Controller::GrowPercent(float rate) {
    const float percent = rate * 100.0f;
    return int(std::nearbyint(percent));
}

void UI_RoleStatus_Controller::OnInit() {
    // Set here and not in OnOpen, so the chosen display, attributes or growth, is kept from one
    // opening to the next.
    showGrow = false;
    showAttribute = true;
    UI_RoleStatus_View* v = statusView;
    if (!v) return;
    // A pool needs its prefab, its list parent and the pool root; if one is missing the pool stays
    // null and the matching list is simply not filled.
    if (v->物品预制体 && v->物品列表 && v->对象池)
        itemUIPool_ = std::make_unique<Ostrel::Utility::SceneObjectPool<UI_RoleStatus_Item_View>>(
            v->物品预制体, v->物品列表, v->对象池);
    if (v->技能预制体 && v->技能列表 && v->对象池)
        skillUIPool_ = std::make_unique<Ostrel::Utility::SceneObjectPool<UI_RoleStatus_Skill_View>>(
            v->技能预制体, v->技能列表, v->对象池);
    BindButton(v->上一个角色, [this] { OnButtonClick_PreviousRole(); });
    BindButton(v->下一个角色, [this] { OnButtonClick_NextRole(); });
    BindButton(v->关闭, [this] { Close(); });
    BindButton(v->切换属性和成长, [this] { OnButtonClick_SwitchGrow(); });
    if (UI_Details_Item_View* d = v->itemDetails) {
        BindButton(d->物品详细信息关闭, [this] { OnButtonClick_CloseItemDetail(); });
        BindButton(d->物品特殊效果关闭, [this] { OnButtonClick_CloseItemAffixInfo(); });
        if (d->物品详细信息关闭)
            if (auto* image = d->物品详细信息关闭->gameObject()->GetComponent<engine::UiImage>())
                image->alphaHitTestMinimumThreshold = 0.1f;
    }
    if (v->skillDetails)
        BindButton(v->skillDetails->人物技能关闭, [this] { OnButtonClick_CloseSkillInfo(); });
}

// Closes the three detail panels without a sound, for opening and paging, where they would still
// describe an earlier unit's item or skill.
void UI_RoleStatus_Controller::HideDetails() {
    UI_RoleStatus_View* v = statusView;
    if (!v) return;
    if (v->itemDetails) {
        SetActive(v->itemDetails->详细物品信息, false);
        SetActive(v->itemDetails->物品特殊效果信息, false);
    }
    if (v->skillDetails) SetActive(v->skillDetails->人物技能信息, false);
}

void UI_RoleStatus_Controller::OnOpen() {
    // Paired with Resume in OnClose; a new way of leaving the page has to pass through OnClose, or
    // operation stays paused.
    if (Global::OPERATE) Global::OPERATE->Pause();
    HideDetails();
    // No unit current: the widgets stay as the previous opening left them.
    currentRole = Global::ROLE ? Global::ROLE->GetByID(Global::ROLE->CurrentRoleID) : nullptr;
    RefreshUI();
}

void UI_RoleStatus_Controller::OnClose() {
    if (statusView) UIExtender::PlaySound(statusView->soundClose);
    if (Global::OPERATE) Global::OPERATE->Resume();
}

void UI_RoleStatus_Controller::OnUpdate() {
    UI_RoleStatus_View* v = statusView;
    if (!v || !v->itemDetails || !v->itemDetails->详细物品信息) return;
    if (!v->itemDetails->详细物品信息->activeSelf()) return;
    // A click anywhere except on a button closes the item details. Clicks on buttons are left to
    // their own handlers, otherwise one click on an item could open the panel and close it again.
    if (!Ostrel::Utility::InputUtil::IsClick() || Ostrel::Utility::InputUtil::IsPointerOver<engine::Button>())
        return;
    SetActive(v->itemDetails->详细物品信息, false);
    UIExtender::PlaySound(v->soundCloseDetail);
}

// The check here covers the four Init methods, which use currentRole without testing it. The
// unit's attributes and usable items are updated first because those methods read the results.
void UI_RoleStatus_Controller::RefreshUI() {
    if (!currentRole) return;
    currentRole->RefreshRoleAttribute(currentRole->Level, true, true, true, true, true);
    currentRole->UpdateUsableItem();
    InitItems();
    InitSkills();
    InitRole();
    InitRoleAttribute();
}

void UI_RoleStatus_Controller::InitRole() {
    UI_RoleStatus_View* v = statusView;
    if (!v) return;
    const Role& u = *currentRole;
    UIExtender::SetSprite(v->头像, u.Icon);
    SetText(v->名字, u.Name);
    SetText(v->职业, u.Job ? u.Job->jobName : std::string());
    SetNumber(v->经验值, u.Exp);
    SetNumber(v->等级, u.Level);
    // Slots beyond the job's weapon kinds are still written, with an empty key, so they are not
    // skipped: with two kinds, slots 0 and 1 get icons and the later ones the empty key. Kinds
    // beyond the last slot are not shown.
    const size_t kinds = u.Job ? u.Job->weaponList.size() : 0;
    for (size_t i = 0; i < v->武器适应性.size(); ++i) {
        const auto* kind = i < kinds ? u.Job->weaponList[i].get() : nullptr;
        UIExtender::SetSprite(v->武器适应性[i], kind ? kind->类型图标 : std::string());
    }
}

// The three arrays share the order of v->rows, health first and luck last, and have nine entries
// each. Adding or moving a row means changing all of them alike, since they are matched by index
// only.
void UI_RoleStatus_Controller::InitRoleAttribute() {
    UI_RoleStatus_View* v = statusView;
    if (!v) return;
    const Role& u = *currentRole;
    SetNumber(v->移动, u.Job ? u.Job->moveStep : 0);
    for (auto& row : v->rows) {
        SetActive(row.attributeObject, showAttribute);
        SetActive(row.growObject, showGrow);
    }
    if (showGrow) {
        // Growth rates come from the unit's database record, which must exist here. The early
        // return leaves the attribute texts as they were; they are hidden in this mode and
        // rewritten on switching back.
        const SO_GrowType& g = u.Database->growType;
        const float rates[9] = {g.血量成长率, g.行动点成长率,   g.力量成长率,     g.魔力成长率, g.技巧成长率,
                                g.敏捷成长率, g.物理防御成长率, g.魔法抗性成长率, g.幸运成长率};
        for (size_t i = 0; i < v->rows.size(); ++i) {
            engine::Text* text = v->rows[i].growText;
            SetNumber(text, GrowPercent(rates[i]));
            if (text) text->color = kYellow;
        }
        return;
    }
    const int values[9] = {u.Hp,       u.九维行动点,   u.九维力量,     u.九维魔力, u.九维技巧,
                           u.九维敏捷, u.九维物理抗性, u.九维魔法抗性, u.九维幸运};
    const int bonuses[9] = {u.九维生命值上限加成, u.九维行动点加成,   u.九维力量加成,
                            u.九维魔力加成,       u.九维技巧加成,     u.九维敏捷加成,
                            u.九维物理抗性加成,   u.九维魔法抗性加成, u.九维幸运加成};
    for (size_t i = 0; i < v->rows.size(); ++i) SetNumber(v->rows[i].attributeText, values[i]);
    // Health is the one row with two numbers: the current value is in attributeText, the maximum
    // in maxAttributeText. Its bonus belongs to the maximum, so that text is coloured and the loop
    // below starts at 1.
    SetNumber(v->血量().maxAttributeText, u.九维生命值上限);
    if (v->血量().maxAttributeText) Feature_Data::RoleAttributeColor(*v->血量().maxAttributeText, bonuses[0]);
    for (size_t i = 1; i < v->rows.size(); ++i)
        if (v->rows[i].attributeText) Feature_Data::RoleAttributeColor(*v->rows[i].attributeText, bonuses[i]);
}

// Holds one id per drop, with duplicates kept, because SetHighlight uses up one id for each item
// it marks.
void UI_RoleStatus_Controller::InitHighlight() {
    highlightItem.clear();
    for (const Reward& drop : currentRole->Drops)
        if (drop.item) highlightItem.push_back(drop.item->id);
}

void UI_RoleStatus_Controller::SetHighlight(const Item& item, UI_RoleStatus_Item_View& entry) {
    if (!item.database || !entry.物品名称) return;
    auto at = std::find(highlightItem.begin(), highlightItem.end(), item.database->id);
    if (at == highlightItem.end()) return;
    // Removing the matched id limits the marks to the number of drops: with ids 5, 5 and three
    // carried items of id 5, the first two are marked and the third is not.
    highlightItem.erase(at);
    entry.物品名称->color = kYellow;
    entry.物品名称->bold = true;
}

void UI_RoleStatus_Controller::InitItems() {
    if (!itemUIPool_) return;
    // Entries go back before new ones are taken, so a refresh reuses them and the list never holds
    // rows of two units.
    for (auto* entry : itemUIList) itemUIPool_->BackToPool(entry);
    itemUIList.clear();
    InitHighlight();
    const auto& masks = SO_Config::CONFIG ? SO_Config::CONFIG->masks : std::vector<std::string>();
    // The size is tested before each index, so a list of seven masks gives an item mask but an
    // empty weapon mask.
    const std::string weaponMask = masks.size() > 7 ? masks[7] : std::string();
    const std::string itemMask = masks.size() > 6 ? masks[6] : std::string();
    for (const auto& item : currentRole->Items()) {
        auto* entry = itemUIPool_->GetFromPool();
        if (!entry) return;
        itemUIList.push_back(entry);
        UIExtender::SetSprite(entry->物品图标, item->database ? item->database->icon : std::string());
        if (entry->物品名称) {
            entry->物品名称->setText(item->database ? item->database->名称 : std::string());
            // A pooled entry still carries the look of its last use, so colour and weight are
            // reset before marking. Player units then get the colour for the item's name, other
            // units the mark for what they will drop.
            entry->物品名称->color = engine::Color::white();
            entry->物品名称->bold = false;
            if (currentRole->Faction == EM_Faction::玩家)
                Feature_Data::RoleItemNameColor(*entry->物品名称, *currentRole, item);
            else
                SetHighlight(*item, *entry);
        }
        // No test of statusView is needed: the pool exists only if OnInit found a view.
        UI_Details_Item_View* details = statusView->itemDetails;
        // The item and masks are captured by value, as the loop's variables are gone when the
        // click comes. The durability is read at the click, not when the list is built.
        BindButton(entry->物品按钮, [details, item, weaponMask, itemMask] {
            if (details && item->database)
                UIExtender::ShowDetail(details, *item->database, item->Durability, weaponMask, itemMask);
        });
    }
}

void UI_RoleStatus_Controller::InitSkills() {
    if (!skillUIPool_) return;
    for (auto* entry : skillUIList) skillUIPool_->BackToPool(entry);
    skillUIList.clear();
    for (EM_Skill id : currentRole->UsableSkills) {
        const auto* found = SO_Skill::DB().Find(id);
        // An id without a skill record is skipped before an entry is taken from the pool, so it
        // leaves no blank row.
        if (!found || !*found) continue;
        std::shared_ptr<SO_Skill> skill = *found;
        auto* entry = skillUIPool_->GetFromPool();
        if (!entry) return;
        skillUIList.push_back(entry);
        UIExtender::SetSprite(entry->技能图标, skill->iconSmall);
        if (entry->觉醒) entry->觉醒->setEnabled(currentRole->IsAwakened);
        UIExtender::SetSprite(entry->技能图标边框, skill->border);
        SetText(entry->技能名称, skill->displayName);
        // The handler keeps the unit this list was built for, not the member, and reads IsAwakened
        // at the click.
        std::shared_ptr<Role> unit = currentRole;
        UI_Details_Skill_View* details = statusView->skillDetails;
        BindButton(entry->技能按钮,
                   [unit, details, skill] { UIExtender::ShowSkillInfo(unit->IsAwakened, details, *skill); });
    }
}

void UI_RoleStatus_Controller::OnButtonClick_SwitchGrow() {
    // Both flags are flipped, so they stay opposite as OnInit set them and exactly one column is
    // visible.
    showGrow = !showGrow;
    showAttribute = !showAttribute;
    RefreshUI();
    if (statusView) UIExtender::PlaySound(statusView->soundClick);
}

void UI_RoleStatus_Controller::OnButtonClick_PreviousRole() {
    if (statusView) UIExtender::PlaySound(statusView->soundSwitch);
    OnButtonClick_PageRole(false);
}

void UI_RoleStatus_Controller::OnButtonClick_NextRole() {
    if (statusView) UIExtender::PlaySound(statusView->soundSwitch);
    OnButtonClick_PageRole(true);
}

// The search starts from the unit on the page. During preparation it runs over the prepared units,
// unless the map preview is open; then, as in normal play, it runs over the map.
void UI_RoleStatus_Controller::OnButtonClick_PageRole(bool isNext) {
    if (!currentRole || !Global::ROLE || !Global::DATA) return;
    int id = Global::MIN;
    if (!Global::DATA->IsInPrepare() || Global::DATA->IsInMapPreview) {
        if (!Global::ROLE->SearchRoleInMap(currentRole, false, isNext, id)) return;
    } else {
        std::shared_ptr<Role> found = Global::ROLE->SearchRoleInPrepare(currentRole, isNext);
        if (!found) return;
        id = found->ID;
    }
    // Reached only after a successful search, so a failed one leaves the page and any open details
    // alone. The details close before the unit changes, as they belong to the old one.
    HideDetails();
    currentRole = Global::ROLE->GetByID(id);
    RefreshUI();
}

// Closes only the item details; the special effect panel has its own button and handler, and can
// stay open.
void UI_RoleStatus_Controller::OnButtonClick_CloseItemDetail() {
    if (!statusView) return;
    UIExtender::PlaySound(statusView->soundCloseDetail);
    if (statusView->itemDetails) SetActive(statusView->itemDetails->详细物品信息, false);
}

void UI_RoleStatus_Controller::OnButtonClick_CloseItemAffixInfo() {
    if (!statusView) return;
    UIExtender::PlaySound(statusView->soundCloseDetail);
    if (statusView->itemDetails) SetActive(statusView->itemDetails->物品特殊效果信息, false);
}

void UI_RoleStatus_Controller::OnButtonClick_CloseSkillInfo() {
    if (!statusView) return;
    UIExtender::PlaySound(statusView->soundCloseDetail);
    if (statusView->skillDetails) SetActive(statusView->skillDetails->人物技能信息, false);
}

}  // namespace Marovane::Runtime
