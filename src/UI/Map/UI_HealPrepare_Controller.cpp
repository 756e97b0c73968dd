/*
 * Lists the healer's weapons that reach the target and turns a choice into a played-out heal.
 * OnOpen rebuilds the weapon vector and the entries in the same order, so healWeaponIndex
 * addresses both, and highlight, detail and heal agree. CancelHeal and DoHeal both check healing_,
 * which allows one heal per opening and shuts out a cancel once it has begun. PlayHeal then works
 * on its own references to the units and the weapon, and goes on after a wait only while the alive
 * flag holds.
 */
#include "UI/Map/UI_HealPrepare_Controller.h"

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "UI/Map/MapLooks.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/View/UI_Role_View.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/RunTimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_HealPrepare_Controller);

using namespace MapLooks;
using Ostrel::Utility::DebugUtil;

void UI_HealPrepare_Controller::OnInit() {
    InitPool();
    UI_HealPrepare_View* v = healView;
    if (!v) return;
    BindButton(v->确定, [this] { DoHeal(); });
    BindButton(v->关闭, [this] { CancelHeal(); });
    if (UI_Details_Item_View* d = v->itemDetails) {
        BindButton(d->物品特殊效果关闭, [this] { CloseItemAffixInfo(); });
        BindButton(d->物品详细信息关闭, [this] { CancelHeal(); });
        // Sets the image's minimum alpha for a hit to 0.1, so its nearly transparent parts do not
        // count as the button.
        if (d->物品详细信息关闭)
            if (auto* image = d->物品详细信息关闭->gameObject()->GetComponent<engine::UiImage>())
                image->alphaHitTestMinimumThreshold = 0.1f;
    }
}

void UI_HealPrepare_Controller::OnOpen() {
    // PlayHeal does not clear this flag when it finishes, so without the reset a reopened page
    // could neither heal nor cancel.
    healing_ = false;
    ResetLook();
    healWeaponIndex = 0;
    doHealRole = Global::ROLE->GetByID(Global::OPERATE->doHealRoleID);
    healTargetRole = Global::ROLE->GetByID(Global::OPERATE->healTargetRoleID);
    ClearEntries();
    InitUsableHealWeapons();
    InitHealWeaponMenu();
    RefreshMenuHighLight();
}

// Keeps the order of UsableHealWeapons. A missing unit leaves the list empty, which ends in the
// same error log as having nothing in range.
void UI_HealPrepare_Controller::InitUsableHealWeapons() {
    currentUsableHealWeapons.clear();
    if (doHealRole && healTargetRole) {
        const int distance = Ostrel::Utility::RunTimeUtil::DistanceTo(doHealRole->CellPosCurrent,
                                                                      healTargetRole->CellPosCurrent);
        for (const auto& weapon : doHealRole->UsableHealWeapons.Values())
            if (weapon && weapon->database && weapon->database->id != EM_Item::圣杖 &&
                weapon->InRange(distance))
                currentUsableHealWeapons.push_back(weapon);
    }
    if (currentUsableHealWeapons.empty()) DebugUtil::LogError(NO_WEAPON_ERROR, DebugUtil::红);
}

void UI_HealPrepare_Controller::InitHealWeaponMenu() {
    // Each button captures its own i by value, so entry 2 still calls OnClickEntry(2) after the
    // loop has ended.
    for (int i = 0; i < int(currentUsableHealWeapons.size()); ++i)
        AddEntry(*currentUsableHealWeapons[i], [this, i] { OnClickEntry(i); });
}

void UI_HealPrepare_Controller::RefreshMenuHighLight() {
    const bool any = !currentUsableHealWeapons.empty();
    if (healView) {
        SetActive(healView->详细信息, any);
        if (healView->确定) healView->确定->interactable = any;
    }
    // With an empty list healWeaponIndex is 0 but has no weapon behind it, so the weapon is read
    // only when there is one.
    if (any) ShowDetail(*currentUsableHealWeapons[healWeaponIndex]);
    for (int i = 0; i < int(itemUIList().size()); ++i) itemUIList()[i]->SetButtonSkin(i == healWeaponIndex);
}

void UI_HealPrepare_Controller::OnClickEntry(int index) {
    // Entry 0 is chosen on opening, so one click on it heals at once; clicking entry 2 first makes
    // 2 the index, and a second click on it heals.
    if (index == healWeaponIndex) {
        DoHeal();
        return;
    }
    if (healView) UIExtender::PlaySound(healView->soundClick);
    healWeaponIndex = index;
    RefreshMenuHighLight();
}

void UI_HealPrepare_Controller::CancelHeal() {
    if (healing_) return;
    if (healView) UIExtender::PlaySound(healView->soundCancel);
    Global::OPERATE->healCancel = true;
    Close();
}

void UI_HealPrepare_Controller::DoHeal() {
    // With no weapons the test 0 >= 0 returns here, before the empty list could be indexed.
    if (healing_ || healWeaponIndex < 0 || healWeaponIndex >= int(currentUsableHealWeapons.size())) return;
    if (!doHealRole || !healTargetRole) return;
    // Set before the coroutine starts, so a second click during the flash cannot use the weapon
    // twice.
    healing_ = true;
    PlayHeal(this, alive_, doHealRole, healTargetRole, currentUsableHealWeapons[healWeaponIndex]).Forget();
}

engine::Task<void> UI_HealPrepare_Controller::PlayHeal(UI_HealPrepare_Controller* self,
                                                       std::shared_ptr<const bool> alive,
                                                       std::shared_ptr<Role> healer,
                                                       std::shared_ptr<Role> target,
                                                       std::shared_ptr<Item> weapon) {
    const int exp = Feature_Data::HealExp(*healer, *target);
    const int heal = Feature_Data::HealPoint(*healer, *weapon);
    if (SO_Config::CONFIG) UIExtender::PlaySound(SO_Config::CONFIG->soundHeal);
    self->ShowRoleImage(*healer);
    if (Global::MAP) Global::MAP->ClearRange();
    healer->UseItem(weapon);
    target->UpdateHp(heal, true);
    Feature_Message::TriggerAffixInMap(EM_TriggerTime::治疗开始时, healer, target, weapon);
    if (target->ViewRoot) target->ViewRoot->PlayEffectHealing();
    co_await FlashPortrait(self, alive);
    // The item use and the HP change are already applied at this point; if the page is gone, the
    // steps below are dropped, including the end of the healer's action.
    if (!*alive) co_return;
    self->Close();
    if (exp > 0)
        if (auto* window = self->OpenWindow<UI_Exp_Controller>(UI_Exp_Controller::ExpParam(healer, exp))) {
            auto wait = window->AsyncWaitClick();
            co_await wait;
            if (!*alive) co_return;
        }
    if (Global::OPERATE) Global::OPERATE->healOver = true;
    Feature_Message::TriggerAffixInMap(EM_TriggerTime::治疗结束时, healer, target, weapon);
    // This may move CurrentRoleID to the target, so the action is ended below by the healer's own
    // ID.
    if (!target->IsActive && Global::ROLE) Global::ROLE->SetCurrentRoleID(target->ID);
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchRoleInfoDisplayInMap, true, true, false, false);
    if (Global::ROLE) co_await Global::ROLE->SetRoleEnd(healer->ID);
}

}  // namespace Marovane::Runtime
