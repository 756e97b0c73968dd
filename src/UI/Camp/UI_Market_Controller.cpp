/*
 * Runs the camp market: a store, a shared warehouse and the package of one chosen unit, shown as
 * three pooled lists beside a list of units. The first click on an item selects it and opens its
 * detail; a second click on the same row buys, withdraws or stores it. The selection is a list
 * type plus a row index, and OnUpdate drops it as soon as the detail is no longer shown. Buying,
 * selling and repairing ask first and do their work in the confirm callback, where the conditions
 * are tested again. After a change of items, the affected lists are rebuilt from the game data.
 */
#include "UI/Camp/UI_Market_Controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Data/Enum/EM_ItemType.h"
#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Logic/Market/MarketPrice.h"
#include "UI/Camp/CampPages.h"
#include "UI/Camp/CampText.h"
#include "UI/Camp/UI_Market_Views.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

using CampPages::BindButton;
using CampText::Fill;

OSTREL_UI_PANEL(UI_Market_Controller);

void UI_Market_View::Deserialize(const nlohmann::json& j) {
    soundClose = j.value("soundClose", std::string());
    soundClick = j.value("soundClick", std::string());
    soundDetailClose = j.value("soundDetailClose", std::string());
    soundSwitchRole = j.value("soundSwitchRole", std::string());
    soundBuy = j.value("soundBuy", std::string());
    soundSell = j.value("soundSell", std::string());
    soundUse = j.value("soundUse", std::string());
    soundRepair = j.value("soundRepair", std::string());
}

void UI_Market_View::BindWidgets() {
    Bind(物品详细信息, "物品详细信息");
    Bind(金钱, "金钱");
    BindObject(对象池, "对象池");
    BindObject(商店列表, "商店列表");
    BindObject(仓库列表, "仓库列表");
    BindObject(背包列表, "背包列表");
    BindObject(角色列表, "角色列表");
    BindObject(商店仓库物品预制体, "商店仓库物品预制体");
    BindObject(背包物品预制体, "背包物品预制体");
    BindObject(角色预制体, "角色预制体");
    Bind(关闭, "关闭");
}

UI_Market_Controller::UI_Market_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                           Ostrel::Utility::ClassId c)
    : UIPanelController(m, v, std::move(c)), view(dynamic_cast<UI_Market_View*>(v)) {}

// The handlers below use the view without testing it, since they are bound only after this check.
// The pools are made here once and then reused by each opening.
void UI_Market_Controller::OnInit() {
    if (!view) return;
    BindButton(view->关闭, [this] {
        UIExtender::PlaySound(view->soundClose);
        Close();
    });
    if (auto* detail = view->物品详细信息) {
        BindButton(detail->物品详细信息关闭, [this] {
            UIExtender::PlaySound(view->soundDetailClose);
            HideDetail();
        });
        BindButton(detail->物品特殊效果关闭, [this] {
            UIExtender::PlaySound(view->soundDetailClose);
            if (view->物品详细信息->物品特殊效果信息) view->物品详细信息->物品特殊效果信息->SetActive(false);
        });
        if (detail->物品详细信息关闭)
            if (auto* image = detail->物品详细信息关闭->gameObject()->GetComponent<engine::UiImage>())
                image->alphaHitTestMinimumThreshold = 0.1f;
    }
    InitPool();
}

// Store and warehouse rows come from the same prefab but from separate pools, because each pool
// has its own list as parent. The store therefore has to hide the sell button that the warehouse
// shows.
void UI_Market_Controller::InitPool() {
    商店对象池 = std::make_unique<ItemPool>(view->商店仓库物品预制体, view->商店列表, view->对象池);
    仓库对象池 = std::make_unique<ItemPool>(view->商店仓库物品预制体, view->仓库列表, view->对象池);
    背包对象池 = std::make_unique<ItemPool>(view->背包物品预制体, view->背包列表, view->对象池);
    角色对象池 = std::make_unique<RolePool>(view->角色预制体, view->角色列表, view->对象池);
}

// The order matters: the selection is cleared before the lists are drawn with their highlights,
// and InitRole turns row 0 into selectRoleID before UpdateRolePackage looks up that unit.
void UI_Market_Controller::OnOpen() {
    selectItemIndex = 0;
    selectRoleIndex = 0;
    selectListType = EM_ListType::无;
    HideDetail();
    ShowMoney();
    ResetItemID();
    UpdateMarket();
    InitRole();
    UpdateWareHouse();
    UpdateRolePackage();
}

void UI_Market_Controller::OnClose() {
    HideDetail();
}

// The detail object's own active state is the one record of whether the detail is open; a missing
// view or widget counts as closed.
bool UI_Market_Controller::DetailShown() const {
    return view && view->物品详细信息 && view->物品详细信息->详细物品信息 &&
           view->物品详细信息->详细物品信息->activeSelf();
}

// The selection is not cleared here. The next OnUpdate does that when it finds the detail closed.
void UI_Market_Controller::HideDetail() {
    if (DetailShown()) view->物品详细信息->详细物品信息->SetActive(false);
}

// A closed detail ends the selection, so the next click on the same row counts as a first click
// again and cannot buy or store by surprise.
void UI_Market_Controller::OnUpdate() {
    isShowDetail = DetailShown();
    if (!isShowDetail) {
        selectListType = EM_ListType::无;
        selectItemIndex = 0;
        RefreshItemHighLight();
        return;
    }
    // A click on a button is left to that button's handler. Without this test the detail would
    // close on the very click that is meant to confirm the selected item.
    if (Ostrel::Utility::InputUtil::IsClick() &&
        !Ostrel::Utility::InputUtil::IsPointerOver<engine::Button>()) {
        HideDetail();
        UIExtender::PlaySound(view->soundDetailClose);
    }
}

void UI_Market_Controller::ShowMoney() {
    if (view && view->金钱) view->金钱->setText(std::to_string(Global::DATA->Money));
}

// A level without a record counts as closed. Only buying and the two kinds of repair ask this;
// selling, storing, withdrawing and using work with a closed store too.
bool UI_Market_Controller::StoreOpen() const {
    const int level = Global::DATA->CurrentLevelID;
    return SO_Level::DB().contains(level) && SO_Level::DB().At(level)->openStore;
}

void UI_Market_Controller::Tip(const std::string& text) {
    OpenWindow<UI_Tip_Controller>(text);
}

// The callback runs only on confirmation. If no window opens, the question is dropped and nothing
// is changed.
void UI_Market_Controller::Ask(const std::string& question, std::function<void()> ok) {
    if (auto* message = OpenWindow<UI_Message_Controller>(question)) message->OK = std::move(ok);
}

// Must run before a list is refilled, or the old rows would stay out of their pool. The list is
// emptied even when there is no pool.
void UI_Market_Controller::ReturnAll(ItemPool* pool, std::vector<UI_Market_Item_View*>& list) {
    if (pool)
        for (auto* entry : list) pool->BackToPool(entry);
    list.clear();
}

std::shared_ptr<Role> UI_Market_Controller::SelectedRole() const {
    return Global::ROLE->GetByID(selectRoleID);
}

// ---- lists

void UI_Market_Controller::ResetItemID() {
    for (const auto& player : Global::ROLE->Players().Values()) {
        itemCache = player->Items();
        player->ResetItemIDInPackage(itemCache);
    }
    itemCache.clear();
}

static void ShowItem(UI_Market_Item_View* entry, int index, const SO_Item& asset, bool highLight) {
    entry->itemIndex = index;
    entry->SetButtonHighLight(highLight);
    if (entry->物品名称) entry->物品名称->setText(asset.名称);
    UIExtender::SetSprite(entry->物品图标, asset.icon);
}

// The stock is the sum of the newItems of levels 1 up to the current one: at level 3 it joins the
// lists of 1, 2 and 3. An item listed by two levels appears twice. Level numbers without a record
// are skipped.
void UI_Market_Controller::UpdateMarket() {
    ReturnAll(商店对象池.get(), 商店列表);
    soItemCache.clear();
    for (int level = 1; level <= Global::DATA->CurrentLevelID; ++level)
        if (SO_Level::DB().contains(level))
            for (const auto& item : SO_Level::DB().At(level)->newItems) soItemCache.push_back(item);
    std::stable_sort(soItemCache.begin(), soItemCache.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
    if (!商店对象池) return;
    for (size_t i = 0; i < soItemCache.size(); ++i) {
        auto* entry = 商店对象池->GetFromPool();
        if (!entry) return;
        // The handler holds its own pointer to the item, so it does not depend on soItemCache,
        // which the next rebuild clears.
        const auto asset = soItemCache[i];
        ShowItem(entry, int(i), *asset, selectListType == EM_ListType::商店 && selectItemIndex == int(i));
        BindButton(entry->物品按钮, [this, asset, entry] { 商店(asset, entry); });
        UI_Market_Item_View::Show(entry->售卖武器按钮, false);
        商店列表.push_back(entry);
    }
}

// Sorts the warehouse itself, not a copy, so that a row's index equals the item's place in the
// stored list. The stable sort keeps items of the same id in their earlier order.
void UI_Market_Controller::UpdateWareHouse() {
    ReturnAll(仓库对象池.get(), 仓库列表);
    auto& wareHouse = Global::DATA->WareHouse;
    std::stable_sort(wareHouse.begin(), wareHouse.end(),
                     [](const auto& a, const auto& b) { return a->database->id < b->database->id; });
    if (!仓库对象池) return;
    for (size_t i = 0; i < wareHouse.size(); ++i) {
        auto* entry = 仓库对象池->GetFromPool();
        if (!entry) return;
        const auto item = wareHouse[i];
        ShowItem(entry, int(i), *item->database,
                 selectListType == EM_ListType::仓库 && selectItemIndex == int(i));
        BindButton(entry->物品按钮, [this, item, entry] { 仓库(item, entry); });
        UI_Market_Item_View::Show(entry->售卖武器按钮, true);
        BindButton(entry->售卖武器按钮, [this, item] { 仓库售卖(item); });
        仓库列表.push_back(entry);
    }
}

// Rebuilds the unit rows and, for the row at selectRoleIndex, also stores that unit's ID. The
// other methods find the unit by this ID, not by the row.
void UI_Market_Controller::InitRole() {
    if (角色对象池)
        for (auto* entry : 角色列表) 角色对象池->BackToPool(entry);
    角色列表.clear();
    if (!角色对象池) return;
    int index = 0;
    for (const auto& player : Global::ROLE->Players().Values()) {
        auto* entry = 角色对象池->GetFromPool();
        if (!entry) return;
        entry->roleIndex = index;
        entry->roleID = player->ID;
        const bool selected = index == selectRoleIndex;
        if (entry->选中标识) entry->选中标识->SetActive(selected);
        if (selected) selectRoleID = player->ID;
        UIExtender::SetSprite(entry->头像, player->Icon);
        if (player->Job) {
            UIExtender::SetSprite(entry->职业图, player->Job->idleSprite);
            // Slots past the end of the job's weapon list, or with an empty place in it, get an
            // empty sprite name. A job with two weapon kinds fills slots 0 and 1 and passes empty
            // names for the rest.
            for (size_t i = 0; i < entry->武器适应性.size(); ++i)
                UIExtender::SetSprite(entry->武器适应性[i],
                                      i < player->Job->weaponList.size() && player->Job->weaponList[i]
                                          ? player->Job->weaponList[i]->类型图标
                                          : std::string());
        }
        std::shared_ptr<Role> role = player;
        BindButton(entry->角色选中按钮, [this, entry] { OnButtonClick_SelectRole(entry); });
        // Re-spec and repair select their row first, so the package shown belongs to the unit that
        // the question is about.
        BindButton(entry->洗点按钮, [this, entry, role] {
            OnButtonClick_SelectRole(entry);
            OnButtonClick_Respecify(role);
        });
        BindButton(entry->修理按钮, [this, entry, role] {
            OnButtonClick_SelectRole(entry);
            OnButtonClick_QuickRepair(role);
        });
        角色列表.push_back(entry);
        ++index;
    }
}

// Rebuilds the package list for the chosen unit; without one the list stays empty. A selected
// index that no longer fits falls back to the first row: index 4 in a package of 3 items becomes
// 0.
void UI_Market_Controller::UpdateRolePackage() {
    ReturnAll(背包对象池.get(), 背包列表);
    auto owner = SelectedRole();
    if (!owner) return;
    if (selectListType == EM_ListType::背包 && selectItemIndex >= owner->ItemCountInPackage())
        selectItemIndex = 0;
    owner->UpdateUsableItem();
    if (!背包对象池) return;
    const auto items = owner->Items();
    for (size_t i = 0; i < items.size(); ++i) {
        auto* entry = 背包对象池->GetFromPool();
        if (!entry) return;
        const auto item = items[i];
        ShowItem(entry, int(i), *item->database,
                 selectListType == EM_ListType::背包 && selectItemIndex == int(i));
        if (entry->物品名称) Feature_Data::RoleItemNameColor(*entry->物品名称, *owner, item);
        BindButton(entry->物品按钮, [this, item, entry] { 背包(item, entry); });
        // Rows are reused, so both optional buttons are hidden first and shown again only if this
        // item's kind allows it. Otherwise a row could keep the repair button of the item it
        // showed before.
        UI_Market_Item_View::Show(entry->使用道具按钮, false);
        UI_Market_Item_View::Show(entry->修理武器按钮, false);
        const auto& kind = item->database->类型;
        if (kind && kind->可修复) {
            UI_Market_Item_View::Show(entry->修理武器按钮, true);
            BindButton(entry->修理武器按钮, [this, item] { 修理(item); });
        }
        if (kind && kind->可在整备使用) {
            UI_Market_Item_View::Show(entry->使用道具按钮, true);
            BindButton(entry->使用道具按钮, [this, item] { 使用(item); });
        }
        BindButton(entry->售卖武器按钮, [this, item] { 背包售卖(item); });
        BindButton(entry->存到仓库按钮, [this, item] { 存储(item); });
        背包列表.push_back(entry);
    }
}

// An entry is lit only if both list type and index match, so row 2 of the store does not light row
// 2 of the warehouse. With the type 无 nothing is lit.
void UI_Market_Controller::RefreshItemHighLight() {
    auto refresh = [this](std::vector<UI_Market_Item_View*>& list, EM_ListType type) {
        for (auto* entry : list)
            entry->SetButtonHighLight(selectListType == type && entry->itemIndex == selectItemIndex);
    };
    refresh(商店列表, EM_ListType::商店);
    refresh(仓库列表, EM_ListType::仓库);
    refresh(背包列表, EM_ListType::背包);
}

void UI_Market_Controller::RefreshRoleHighLight() {
    for (auto* entry : 角色列表)
        if (entry->选中标识) entry->选中标识->SetActive(entry->roleIndex == selectRoleIndex);
}

// A click on the unit already chosen does nothing, not even a sound. Both index and ID must match,
// since a row number alone does not name a unit. The ID is set before the package is rebuilt,
// because the rebuild reads it.
void UI_Market_Controller::OnButtonClick_SelectRole(UI_Market_Role_View* roleView) {
    if (roleView->roleIndex == selectRoleIndex && roleView->roleID == selectRoleID) return;
    UIExtender::PlaySound(view->soundSwitchRole);
    selectRoleID = roleView->roleID;
    selectRoleIndex = roleView->roleIndex;
    UpdateRolePackage();
    RefreshRoleHighLight();
    RefreshItemHighLight();
}

// ---- selection

void UI_Market_Controller::ShowItemDetail(const SO_Item& asset, int durability, int weaponMask, int itemMask,
                                          engine::Vector2 at) {
    auto* detail = view->物品详细信息;
    if (!detail) return;
    const auto& masks = SO_Config::CONFIG->masks;
    auto mask = [&masks](int i) { return i < int(masks.size()) ? masks[i] : std::string(); };
    UIExtender::ShowDetail(detail, asset, durability, mask(weaponMask), mask(itemMask));
    if (detail->详细物品信息位置) detail->详细物品信息位置->SetAnchoredPosition(at);
}

// The first click selects and shows the detail; a second one on the same row goes on to the
// purchase. The detail shows the full durability of the item's record, as no owned copy exists
// yet.
void UI_Market_Controller::商店(const std::shared_ptr<SO_Item>& item, UI_Market_Item_View* itemView) {
    if (selectListType == EM_ListType::商店 && selectItemIndex == itemView->itemIndex) return 购买(item);
    selectListType = EM_ListType::商店;
    selectItemIndex = itemView->itemIndex;
    ShowItemDetail(*item, item->耐久值, 3, 2, {-138, -90});
    RefreshItemHighLight();
}

// Works like the store's click, but the second one withdraws the item, and the detail shows the
// durability this very copy has left.
void UI_Market_Controller::仓库(const std::shared_ptr<Item>& item, UI_Market_Item_View* itemView) {
    UIExtender::PlaySound(view->soundClick);
    if (selectListType == EM_ListType::仓库 && selectItemIndex == itemView->itemIndex) return 取出(item);
    selectListType = EM_ListType::仓库;
    selectItemIndex = itemView->itemIndex;
    ShowItemDetail(*item->database, item->Durability, 5, 4, {284, -90});
    RefreshItemHighLight();
}

// Here the second click stores the item in the warehouse.
void UI_Market_Controller::背包(const std::shared_ptr<Item>& item, UI_Market_Item_View* itemView) {
    UIExtender::PlaySound(view->soundClick);
    if (selectListType == EM_ListType::背包 && selectItemIndex == itemView->itemIndex) return 存储(item);
    selectListType = EM_ListType::背包;
    selectItemIndex = itemView->itemIndex;
    ShowItemDetail(*item->database, item->Durability, 1, 0, {-415, -90});
    RefreshItemHighLight();
}

// Call this after the list is rebuilt. If row 2 of 3 was the last and has gone, 2 rows remain and
// the index becomes 1. An empty list gives -1, which matches no row.
void UI_Market_Controller::ClampSelection(const std::vector<UI_Market_Item_View*>& list) {
    if (selectItemIndex >= int(list.size())) selectItemIndex = int(list.size()) - 1;
    RefreshItemHighLight();
}

// ---- actions

void UI_Market_Controller::购买(const std::shared_ptr<SO_Item>& item) {
    HideDetail();
    const std::string& sound = SO_Config::CONFIG->soundMessageWindow;
    if (!StoreOpen()) {
        UIExtender::PlaySound(sound);
        return Tip(STORE_CLOSED_BUY);
    }
    UIExtender::PlaySound(sound);
    if (Global::DATA->Money < item->购买价格)
        return Tip("这个 <color=red>" + item->名称 + "</color> 可是金子做的，很贵的！");
    Ask(Fill("要购买 <color=red>{0}</color> ({1}) 吗？", {item->名称, std::to_string(item->购买价格)}),
        [this, item] {
            UIExtender::PlaySound(view->soundBuy);
            // The money may have changed since the question, so the payment decides again, and no
            // item is made if it fails. The new item goes to the warehouse, not to the chosen
            // unit.
            if (!MarketPrice::Pay(Global::DATA->Money, item->购买价格)) return;
            Global::DATA->WareHouse.push_back(std::make_shared<Item>(item));
            ShowMoney();
            UpdateWareHouse();
        });
}

// Looks for this very object, not for its kind, so two copies of one item stay apart. False means
// it is no longer there, and callers then stop before they hand out an item or money.
static bool TakeFromWareHouse(const std::shared_ptr<Item>& item) {
    auto& wareHouse = Global::DATA->WareHouse;
    const auto at = std::find(wareHouse.begin(), wareHouse.end(), item);
    if (at == wareHouse.end()) return false;
    wareHouse.erase(at);
    return true;
}

void UI_Market_Controller::取出(const std::shared_ptr<Item>& item) {
    HideDetail();
    auto role = SelectedRole();
    // The unit is tested first: without one, the item is never taken out of the warehouse and so
    // cannot be lost.
    if (!role || !TakeFromWareHouse(item)) return;
    UpdateWareHouse();
    role->AddItem(item);
    ResetItemID();
    UpdateRolePackage();
    ClampSelection(仓库列表);
}

void UI_Market_Controller::仓库售卖(const std::shared_ptr<Item>& item) {
    UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
    // The value is worked out once, so the sum paid is the one named in the question.
    const int value = MarketPrice::SellValue(*item);
    Ask(Fill("要卖 <color=yellow>{0}</color> 吗？\n售价: {1}", {item->database->名称, std::to_string(value)}),
        [this, item, value] {
            UIExtender::PlaySound(view->soundSell);
            HideDetail();
            // Sold once: an item no longer in the warehouse brings nothing.
            if (!TakeFromWareHouse(item)) return;
            Global::DATA->Money += value;
            ShowMoney();
            UpdateWareHouse();
            ClampSelection(仓库列表);
        });
}

void UI_Market_Controller::存储(const std::shared_ptr<Item>& item) {
    UIExtender::PlaySound(view->soundClick);
    HideDetail();
    auto role = SelectedRole();
    // The ID alone is not enough, as IDs are renumbered: ID 2 may by now belong to another item.
    // Only if the package holds this same object under its ID does the move go on.
    if (!role || !role->Package.contains(item->ID) || role->Package.At(item->ID) != item) return;
    // Removal has to come before SetNewID, because the package finds the item by its old ID. The
    // new ID is the warehouse's size before the item is added: with 4 items there, it gets 4.
    role->RemoveItem(item->ID);
    ResetItemID();
    UpdateRolePackage();
    item->SetNewID(int(Global::DATA->WareHouse.size()));
    Global::DATA->WareHouse.push_back(item);
    UpdateWareHouse();
    ClampSelection(背包列表);
}

void UI_Market_Controller::背包售卖(const std::shared_ptr<Item>& item) {
    UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
    const int value = MarketPrice::SellValue(*item);
    Ask(Fill("要卖 <color=yellow>{0}</color> 吗？\n售价: {1}", {item->database->名称, std::to_string(value)}),
        [this, item, value] {
            UIExtender::PlaySound(view->soundSell);
            HideDetail();
            // The unit is looked up when the sale is confirmed, and the same test as in 存储 makes
            // sure it still holds this object. If not, no money is paid.
            auto role = SelectedRole();
            if (!role || !role->Package.contains(item->ID) || role->Package.At(item->ID) != item) return;
            Global::DATA->Money += value;
            ShowMoney();
            role->RemoveItem(item->ID);
            UpdateRolePackage();
            ClampSelection(背包列表);
        });
}

// Uses an item on the chosen unit. A skill book for a known skill, or an experience gem at the
// level limit, is turned down before UseItem is reached, so it is not spent for nothing. An item
// without a kind counts as 无 and skips both tests.
void UI_Market_Controller::使用(const std::shared_ptr<Item>& item) {
    HideDetail();
    auto role = SelectedRole();
    if (!role) return;
    const auto& config = *SO_Config::CONFIG;
    const auto kind = item->database->类型 ? item->database->类型->id : EM_ItemType::无;
    if (kind == EM_ItemType::技能书) {
        // Book ids lie 200 above the skill values: the book with id 203 teaches the skill with
        // value 3.
        const auto skill = static_cast<EM_Skill>(static_cast<int>(item->database->id) - 200);
        if (std::find(role->UsableSkills.begin(), role->UsableSkills.end(), skill) !=
            role->UsableSkills.end()) {
            UIExtender::PlaySound(config.soundTipWindow);
            return Tip("已学会此技能！");
        }
    }
    if (kind == EM_ItemType::经验宝石 && role->Level >= config.MAX_LEVEL) {
        UIExtender::PlaySound(config.soundTipWindow);
        return Tip("等级已经达到上限！");
    }
    role->UseItem(item);
    UIExtender::PlaySound(view->soundUse);
    UpdateRolePackage();
    Tip(role->Name + " " + item->database->使用描述);
}

void UI_Market_Controller::修理(const std::shared_ptr<Item>& item) {
    const std::string& sound = SO_Config::CONFIG->soundMessageWindow;
    if (!StoreOpen()) {
        UIExtender::PlaySound(sound);
        return Tip(STORE_CLOSED_REPAIR);
    }
    // The wear is the full durability minus what is left: 20 - 20 gives 0 and ends here, 20 - 15
    // gives 5 and goes on to the price.
    if (item->database->耐久值 - item->Durability <= 0) {
        UIExtender::PlaySound(sound);
        return Tip(NO_REPAIR_NEEDED);
    }
    UIExtender::PlaySound(sound);
    const int cost = MarketPrice::RepairCost(*item);
    if (Global::DATA->Money < cost)
        return Tip(Fill("<color=red>本店概不赊账！</color>\n价格: {0}", {std::to_string(cost)}));
    Ask(Fill("要修理 <color=yellow>{0}</color> 吗？\n价格: {1}",
             {item->database->名称, std::to_string(cost)}),
        [this, item, cost] {
            UIExtender::PlaySound(view->soundRepair);
            // Tested again on confirmation. The wear comes first, so an item that has been
            // repaired in the meantime costs nothing; Pay is reached only when there is something
            // to repair.
            if (item->Durability >= item->database->耐久值 || !MarketPrice::Pay(Global::DATA->Money, cost))
                return;
            item->Repair();
            ShowMoney();
            // The detail is filled again because it still shows the durability from before the
            // repair.
            ShowItemDetail(*item->database, item->Durability, 1, 0, {-415, -90});
            RefreshItemHighLight();
        });
}

// Repairs the weapons of one unit with the money at hand. No price is named in the question; the
// result tells afterwards what was spent and whether the money was enough for everything.
void UI_Market_Controller::OnButtonClick_QuickRepair(const std::shared_ptr<Role>& role) {
    const std::string& sound = SO_Config::CONFIG->soundMessageWindow;
    if (!StoreOpen()) {
        UIExtender::PlaySound(sound);
        return Tip(STORE_CLOSED_REPAIR);
    }
    UIExtender::PlaySound(sound);
    if (!MarketPrice::NeedsRepair(role->Items()))
        return Tip("<color=yellow>" + role->Name + "</color> 没有需要修理的武器！");
    Ask("要一键修理 <color=yellow>" + role->Name + "</color> 的全部武器吗？", [this, role] {
        const auto result = MarketPrice::QuickRepair(Global::DATA->Money, role->Items());
        UIExtender::PlaySound(view->soundRepair);
        ShowMoney();
        const std::string spent = std::to_string(result.spent);
        Tip(result.complete ? "已全部修理完成！共花费 " + spent
                            : "已修理完成，但金钱不足，部分武器未修理，共花费 " + spent);
    });
}

// Gives back the seeds a unit has used, and asks only if it has used some. The warehouse list is
// rebuilt after RecycleSeed, so that the returned seeds show up in it.
void UI_Market_Controller::OnButtonClick_Respecify(const std::shared_ptr<Role>& role) {
    UIExtender::PlaySound(SO_Config::CONFIG->soundMessageWindow);
    if (role->SeedInfo().Count() <= 0)
        return Tip("<color=yellow>" + role->Name + "</color> 没有使用任何种子！");
    Ask("要还原 <color=yellow>" + role->Name + "</color> 所使用的全部种子吗？", [this, role] {
        role->RecycleSeed();
        UpdateWareHouse();
        UIExtender::PlaySound(SO_Config::CONFIG->soundUse);
        Tip("已还原，种子已经放到仓库中了！");
    });
}

}  // namespace Marovane::Runtime
