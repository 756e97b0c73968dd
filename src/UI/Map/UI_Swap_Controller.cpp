/*
 * Runs the item exchange between two units on two mirrored data blocks, each pointing at its own
 * widgets and at the other block. Opening loads both units and their package lists; clicks then
 * change only the selection and those lists, and a full redraw follows each change. Nothing
 * reaches the units' packages until closing, which first decides whether items changed hands, then
 * writes the lists back and, after a real swap, ends the left unit's action.
 */
#include "UI/Map/UI_Swap_Controller.h"

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Job.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "UI/Map/MapLooks.h"
#include "UI/UIExtender.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Swap_Controller);

using namespace MapLooks;

// The cast gives null when the view is of another type, hence the swapView checks in the methods
// below.
UI_Swap_Controller::UI_Swap_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                                       Ostrel::Utility::ClassId id)
    : UIPanelController(m, v, std::move(id)), swapView(dynamic_cast<UI_Swap_View*>(v)) {}

void UI_Swap_Controller::OnInit() {
    if (swapView) BindButton(swapView->关闭, [this] { OnClickClose(); });
    InitData(leftData, swapView ? &swapView->leftView : nullptr, &rightData);
    InitData(rightData, swapView ? &swapView->rightView : nullptr, &leftData);
}

// Links one side to its widgets and to its counterpart, the block MoveItem pushes into. Without
// the template, the list object or the shared pool parent no pool is made, and UpdateItemMenu then
// leaves that side's list alone.
void UI_Swap_Controller::InitData(UI_Swap_Controller_Data& data, UI_Swap_View_Data* viewData,
                                  UI_Swap_Controller_Data* other) {
    data.package.clear();
    data.itemList.clear();
    data.viewData = viewData;
    data.otherData = other;
    if (swapView && viewData && swapView->物品预制体 && viewData->itemList && swapView->itemPool)
        data.itemPool = std::make_unique<Ostrel::Utility::SceneObjectPool<UI_Swap_Item_View>>(
            swapView->物品预制体, viewData->itemList, swapView->itemPool);
}

// Both unit IDs must be set in OPERATE before the page opens. Both sides are loaded before the
// first redraw, since UpdateUI draws the two together.
void UI_Swap_Controller::OnOpen() {
    leftData.role = Global::ROLE->GetByID(Global::OPERATE->doSwapRoleID);
    rightData.role = Global::ROLE->GetByID(Global::OPERATE->swapTargetRoleID);
    InitUI(leftData);
    InitUI(rightData);
    UpdateUI();
}

// The longer side becomes 400 and the other keeps the proportion: 600 x 1200 gives 200 x 400, 1000
// x 500 gives 400 x 200, and a square fills the box. At least one size must be above zero, as the
// larger one is the divisor.
engine::Vector2 UI_Swap_Controller::FitPortrait(float width, float height) {
    if (width < height) return {400 * width / height, 400};
    return {400, 400 * height / width};
}

void UI_Swap_Controller::InitUI(UI_Swap_Controller_Data& data) {
    // The list is the page's own but its items are shared with the unit, so moving entries here
    // leaves the unit's package as it was. A missing unit yields an empty list, set before the
    // early return below.
    data.package = data.role ? data.role->Items() : std::vector<std::shared_ptr<Item>>();
    data.selectedIndex = 0;
    UI_Swap_View_Data* v = data.viewData;
    if (!v || !data.role) return;
    SetText(v->角色名称, data.role->Name);
    SetText(v->角色职业, data.role->Job ? data.role->Job->jobName : std::string());
    if (data.role->Job)
        for (size_t i = 0; i < data.role->Job->weaponList.size() && i < v->角色武器适应性.size(); ++i) {
            const auto& kind = data.role->Job->weaponList[i];
            UIExtender::SetSprite(v->角色武器适应性[i], kind ? kind->类型图标 : std::string());
        }
    engine::UiImage* portrait = v->角色立绘;
    UIExtender::SetSprite(portrait, data.role->Portrait);
    // The fitted size is computed from the texture's dimensions, so without a texture the
    // rectangle keeps its size and position.
    if (!portrait || !portrait->sprite || !portrait->sprite->texture) return;
    portrait->SetNativeSize();
    if (auto* rect = engine::RectTransform::Of(portrait->gameObject())) {
        rect->SetSizeDelta(FitPortrait(float(portrait->sprite->texture->width()),
                                      float(portrait->sprite->texture->height())));
        rect->SetAnchoredPosition({0, 0});
    }
}

void UI_Swap_Controller::UpdateUI() {
    UpdateItemMenu(leftData);
    UpdateItemMenu(rightData);
    UpdateItemInfo(leftData);
    UpdateItemInfo(rightData);
}

void UI_Swap_Controller::UpdateItemMenu(UI_Swap_Controller_Data& data) {
    if (!data.itemPool) return;
    // Old entries go back first so that the loop below can reuse them; the list is then cleared
    // because the pool holds them again.
    for (auto* entry : data.itemList) data.itemPool->BackToPool(entry);
    data.itemList.clear();
    for (int i = 0; i < int(data.package.size()); ++i) {
        auto* entry = data.itemPool->GetFromPool();
        if (!entry) return;
        data.itemList.push_back(entry);
        const auto& item = data.package[i];
        UIExtender::SetSprite(entry->物品图标, item->database ? item->database->icon : std::string());
        SetText(entry->物品名称, item->database ? item->database->名称 : std::string());
        entry->SetButtonSkin(i == data.selectedIndex);
        // The handler keeps the row's index as of this rebuild, so a change to package must be
        // followed by another rebuild or clicks would hit the wrong item.
        UI_Swap_Controller_Data* side = &data;
        BindButton(entry->物品按钮, [this, side, i] { OnClickEntry(*side, i); });
    }
}

void UI_Swap_Controller::UpdateItemInfo(UI_Swap_Controller_Data& data) {
    UI_Swap_View_Data* v = data.viewData;
    if (!v) return;
    // Covers both empty cases: index 0 with no items on opening, and index -1 after MoveItem has
    // taken the last one.
    const bool has = data.selectedIndex >= 0 && data.selectedIndex < int(data.package.size());
    const SO_Item* asset = has ? data.package[data.selectedIndex]->database.get() : nullptr;
    if (!asset) {
        // With nothing to show, the icon falls back to that of the 无 item and the texts are
        // blanked, so no earlier item's details linger.
        const auto* none = SO_Item::DB().Find(EM_Item::无);
        UIExtender::SetSprite(v->物品图标, none && *none ? (*none)->icon : std::string());
        for (engine::Text* t :
             {v->物品名称, v->物品攻击力, v->物品行动点, v->物品耐久值, v->物品使用条件, v->物品价格})
            SetText(t, "");
        return;
    }
    const Item& item = *data.package[data.selectedIndex];
    UIExtender::SetSprite(v->物品图标, asset->icon);
    SetText(v->物品名称, asset->名称);
    SetNumber(v->物品攻击力, asset->攻击力);
    SetNumber(v->物品行动点, asset->行动力消耗);
    SetText(v->物品耐久值, std::to_string(item.Durability) + " / " + std::to_string(asset->耐久值));
    std::string needName;
    int needValue = 0;
    SetText(v->物品使用条件, UIExtender::GetAttributeNeed(*asset, needName, needValue)
                                 ? needName + " " + std::to_string(needValue)
                                 : std::string("无"));
    SetNumber(v->物品价格, asset->购买价格);
}

void UI_Swap_Controller::OnClickEntry(UI_Swap_Controller_Data& side, int index) {
    if (index < 0 || index >= int(side.package.size())) return;
    // A click on the entry already selected moves it; any other click only selects. Since index 0
    // is selected on opening, a first click on the top entry moves it at once.
    if (index == side.selectedIndex) {
        if (swapView) UIExtender::PlaySound(swapView->soundSwap);
        MoveItem(side, side.package[index]);
        return;
    }
    if (swapView) UIExtender::PlaySound(swapView->soundClick);
    side.selectedIndex = index;
    UpdateUI();
}

void UI_Swap_Controller::MoveItem(UI_Swap_Controller_Data& side, const std::shared_ptr<Item>& item) {
    // Compared with the size before the erase. With three items and index 2 selected the selection
    // becomes 1; with a single item it becomes -1, meaning none. Otherwise the index stays and
    // lands on the item that followed.
    if (side.selectedIndex == int(side.package.size()) - 1) side.selectedIndex -= 1;
    // The argument may refer to an element inside side.package, which the erase shifts or
    // destroys, so a separate pointer is held first.
    std::shared_ptr<Item> moved = item;
    std::erase(side.package, moved);
    UI_Swap_Controller_Data& other = *side.otherData;
    other.package.push_back(moved);
    // The number is the item's 1-based place at the end of the list: the third item gets 3.
    moved->SetNewID(int(other.package.size()));
    other.selectedIndex = int(other.package.size()) - 1;
    UpdateUI();
}

void UI_Swap_Controller::OnClickClose() {
    if (swapView) UIExtender::PlaySound(swapView->soundClose);
    Close();
}

// The count check catches one-sided moves, the owner check catches even trades, such as one item
// for one. Order is ignored, so an item moved over and back counts as unchanged.
bool UI_Swap_Controller::Unchanged() const {
    for (const UI_Swap_Controller_Data* side : {&leftData, &rightData}) {
        if (!side->role) continue;
        if (int(side->package.size()) != side->role->ItemCountInPackage()) return false;
        for (const auto& item : side->package)
            if (item->OwnerID != side->role->ID) return false;
    }
    return true;
}

// Needed even when the swap is cancelled: moving A of A, B, C out and back leaves B, C, A, with A
// given number 3, so order and numbers must be settled again.
void UI_Swap_Controller::ResetID() {
    for (UI_Swap_Controller_Data* side : {&leftData, &rightData}) {
        if (!side->role) continue;
        side->role->ResetItemIDInPackage(side->package);
        side->role->UpdateUsableItem();
    }
}

void UI_Swap_Controller::OnClose() {
    // Must come before ResetID, because it compares the lists with the units' own packages, which
    // ResetID overwrites.
    const bool unchanged = Unchanged();
    ResetID();
    Global::OPERATE->swapCancel = unchanged;
    Global::OPERATE->swapOver = !unchanged;
    if (unchanged) return;
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchRoleInfoDisplayInMap, true, true, false, false);
    // Runs detached, so closing does not wait for the unit's action to end.
    Apply(leftData.role).Forget();
}

// Being static and taking the pointer by value, the task keeps the unit alive and needs nothing
// from the page after it has closed.
engine::Task<void> UI_Swap_Controller::Apply(std::shared_ptr<Role> actor) {
    if (actor && Global::ROLE) co_await Global::ROLE->SetRoleEnd(actor->ID);
}

}  // namespace Marovane::Runtime
