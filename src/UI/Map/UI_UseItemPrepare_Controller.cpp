/*
 * Runs the map page on which the current unit picks one of its usable items and uses it. Opening
 * the page resets its state, builds the entries and highlights the selection; a click on an entry
 * either moves the selection or goes on to the check. CheckUseItem turns a needless potion away or
 * sets using_ and starts the UseItem coroutine, which plays the remaining steps in order. From
 * then on using_ blocks a second use and a cancel until the next OnOpen. The outcome is reported
 * through useItemCancel or useItemOver on Global::OPERATE.
 */
#include "UI/Map/UI_UseItemPrepare_Controller.h"

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "UI/Map/MapLooks.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_UseItemPrepare_Controller);

using namespace MapLooks;

namespace {
EM_ItemType KindOf(const Item& item) {
    // An item without a database record or without a type counts as 无, so callers can compare
    // kinds without null checks of their own.
    return item.database && item.database->类型 ? item.database->类型->id : EM_ItemType::无;
}
}  // namespace

void UI_UseItemPrepare_Controller::OnInit() {
    InitPool();
    UI_HealPrepare_View* v = healView;
    if (!v) return;
    BindButton(v->确定, [this] { CheckUseItem(); });
    BindButton(v->关闭, [this] { CancelUseItem(); });
    if (UI_Details_Item_View* d = v->itemDetails) {
        BindButton(d->物品特殊效果关闭, [this] { CloseItemAffixInfo(); });
        BindButton(d->物品详细信息关闭, [this] { CancelUseItem(); });
        if (d->物品详细信息关闭)
            if (auto* image = d->物品详细信息关闭->gameObject()->GetComponent<engine::UiImage>())
                image->alphaHitTestMinimumThreshold = 0.1f;
    }
}

void UI_UseItemPrepare_Controller::OnOpen() {
    using_ = false;
    ResetLook();
    if (healView && healView->确定) healView->确定->interactable = true;
    // Stands for no selection. UpdateItemMenu replaces it with the first usable item's ID; for a
    // unit without items it stays.
    currentItemID = -999999;
    currentRole = Global::ROLE->GetByID(Global::ROLE->CurrentRoleID);
    ClearEntries();
    UpdateItemMenu();
    RefreshMenuHighLight();
}

void UI_UseItemPrepare_Controller::UpdateItemMenu() {
    if (!currentRole) return;
    bool first = true;
    for (const auto& [id, item] : currentRole->UsableItems) {
        // Skipped before first is tested, so a null item in front does not become the selection.
        if (!item) continue;
        if (first) currentItemID = id;
        first = false;
        // The click handler keeps its own copy of the ID instead of a reference into UsableItems.
        const int itemID = id;
        if (auto* entry = AddEntry(*item, [this, itemID] { OnClickEntry(itemID); })) entry->itemID = itemID;
    }
}

void UI_UseItemPrepare_Controller::RefreshMenuHighLight() {
    if (!currentRole) return;
    if (const auto* item = currentRole->UsableItems.Find(currentItemID); item && *item) ShowDetail(**item);
    for (auto* entry : itemUIList()) entry->SetButtonSkin(entry->itemID == currentItemID);
}

void UI_UseItemPrepare_Controller::OnClickEntry(int itemID) {
    if (itemID == currentItemID) {
        CheckUseItem();
        return;
    }
    currentItemID = itemID;
    RefreshMenuHighLight();
    if (healView) UIExtender::PlaySound(healView->soundClick);
}

void UI_UseItemPrepare_Controller::CancelUseItem() {
    if (using_) return;
    Global::OPERATE->useItemCancel = true;
    if (healView) UIExtender::PlaySound(healView->soundCancel);
    Close();
}

std::string UI_UseItemPrepare_Controller::PotionRefusal(const std::string& unitName,
                                                        const std::string& itemName) {
    return "<color=yellow>" + unitName + "\n不需要使用 " + itemName + "</color>";
}

void UI_UseItemPrepare_Controller::CheckUseItem() {
    if (using_ || !currentRole) return;
    // Looked up again at the moment of use, since only the ID is stored; an ID that no longer
    // leads to an item ends the call quietly.
    const auto* found = currentRole->UsableItems.Find(currentItemID);
    if (!found || !*found) return;
    // Shares ownership, so the item stays alive through the coroutine whatever happens to the
    // unit's own entry.
    std::shared_ptr<Item> item = *found;
    // Only potions are tested: at 80 of 80 HP the potion is refused, at 79 it goes on. A refusal
    // leaves using_ false, so another item can still be chosen.
    if (KindOf(*item) == EM_ItemType::药剂 && currentRole->Hp >= currentRole->九维生命值上限) {
        OpenWindow<UI_Tip_Controller>(PotionRefusal(currentRole->Name, item->database->名称));
        if (SO_Config::CONFIG) UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
        return;
    }
    using_ = true;
    UseItem(this, alive_, currentRole, item).Forget();
}

// Static, with its arguments by value: the coroutine frame owns the unit and the item until the
// end. After each await alive is read before self is touched, because the page may have been
// destroyed in the meantime.
engine::Task<void> UI_UseItemPrepare_Controller::UseItem(UI_UseItemPrepare_Controller* self,
                                                         std::shared_ptr<const bool> alive,
                                                         std::shared_ptr<Role> unit,
                                                         std::shared_ptr<Item> item) {
    const EM_ItemType kind = KindOf(*item);
    if (SO_Config::CONFIG)
        UIExtender::PlaySound(kind == EM_ItemType::药剂 ? SO_Config::CONFIG->soundHeal
                                                        : SO_Config::CONFIG->soundUse);
    self->ShowRoleImage(*unit);
    if (Global::MAP) Global::MAP->ClearRange();
    unit->UseItem(item);
    self->SetColor({0, 0, 0, 0});
    co_await FlashPortrait(self, alive);
    if (!*alive) co_return;
    // Closes the page before the unit's action is ended. The tip below is still opened through
    // self, so from here on the object must be alive, though its page need not be open.
    self->Close();
    if (Global::ROLE) co_await Global::ROLE->SetRoleEnd(unit->ID);
    if (!*alive) co_return;
    if (kind == EM_ItemType::种子)
        if (auto* tip = self->OpenWindow<UI_Tip_Controller>(unit->Name + " " + item->database->使用描述)) {
            auto wait = tip->AsyncWaitClick();
            co_await wait;
            if (!*alive) co_return;
        }
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchRoleInfoDisplayInMap, true, true, false, false);
    // Set last, after a seed's tip has been clicked away, so the flag does not appear while steps
    // of the use are still running.
    if (Global::OPERATE) Global::OPERATE->useItemOver = true;
}

}  // namespace Marovane::Runtime
