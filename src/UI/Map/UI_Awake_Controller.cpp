/*
 * Plays the awakening as one coroutine started by OnOpen. It finds the two units and the staff,
 * applies the item use and the healing, then waits for the portrait flash and, if experience was
 * gained, for a click in its window. Only after that is awakeOver set, the end hook fired and the
 * awakener's action ended. The alive flag is checked after the flash and after the click before
 * the sequence goes on.
 */
#include "UI/Map/UI_Awake_Controller.h"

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
#include "UI/View/UI_Role_View.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Awake_Controller);

// Only the portrait and its backdrop.
void UI_Awake_View::BindWidgets() {
    // The other inherited widget pointers stay null on this view, so OnOpen sets the portrait and
    // backdrop itself instead of calling ResetLook.
    Bind(立绘, "立绘");
    BindObject(mask, "mask");
}

void UI_Awake_Controller::OnOpen() {
    SetColor({0, 0, 0, 0});
    if (healView) MapLooks::SetActive(healView->mask, false);
    DoAwake(this, alive_).Forget();
}

engine::Task<void> UI_Awake_Controller::DoAwake(UI_Awake_Controller* self,
                                                std::shared_ptr<const bool> alive) {
    if (!Global::ROLE || !Global::OPERATE) co_return;
    std::shared_ptr<Role> awakener = Global::ROLE->GetByID(Global::ROLE->CurrentRoleID);
    std::shared_ptr<Role> target = Global::ROLE->GetByID(Global::OPERATE->awakeTargetRoleID);
    if (!awakener || !target) co_return;
    std::shared_ptr<Item> staff;
    for (const auto& weapon : awakener->UsableHealWeapons.Values())
        if (weapon && weapon->database && weapon->database->id == EM_Item::圣杖) {
            staff = weapon;
            break;
        }
    if (!staff) co_return;
    // Both amounts are worked out before UseItem and UpdateHp run, so neither call can alter them.
    const int exp = Feature_Data::HealExp(*awakener, *target);
    const int heal = Feature_Data::HealPoint(*awakener, *staff);
    if (SO_Config::CONFIG) UIExtender::PlaySound(SO_Config::CONFIG->soundHeal);
    if (self->healView) {
        MapLooks::ShowPortrait(self->healView->立绘, awakener->Portrait);
        MapLooks::SetActive(self->healView->mask, true);
    }
    if (Global::MAP) Global::MAP->ClearRange();
    awakener->UseItem(staff);
    target->UpdateHp(heal, true);
    Feature_Message::TriggerAffixInMap(EM_TriggerTime::治疗开始时, awakener, target, staff);
    Feature_Message::TriggerAffixInMap(EM_TriggerTime::觉醒开始时, awakener, target, staff);
    if (target->ViewRoot) target->ViewRoot->PlayEffectHealing();
    co_await FlashPortrait(self, alive);
    // The page may have been destroyed during the flash. Close must leave the controller alive,
    // because OpenWindow is called on it next.
    if (!*alive) co_return;
    self->Close();
    if (exp > 0)
        if (auto* window = self->OpenWindow<UI_Exp_Controller>(UI_Exp_Controller::ExpParam(awakener, exp))) {
            auto wait = window->AsyncWaitClick();
            co_await wait;
            if (!*alive) co_return;
        }
    Global::OPERATE->awakeOver = true;
    Feature_Message::TriggerAffixInMap(EM_TriggerTime::觉醒结束时, awakener, target, staff);
    // An inactive target becomes the current unit here, so CurrentRoleID may no longer be the
    // awakener; SetRoleEnd below is therefore given the awakener's own ID.
    if (!target->IsActive) Global::ROLE->SetCurrentRoleID(target->ID);
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchRoleInfoDisplayInMap, true, true, false, false);
    co_await Global::ROLE->SetRoleEnd(awakener->ID);
}

}  // namespace Marovane::Runtime
