/*
 * Handles the portrait, item list and detail panel for the pages built on it. A page with a list
 * makes the pool once, clears and refills the entries at each opening, then swaps the list for the
 * portrait and awaits the flash. Widgets are reached through healView, which is null when the view
 * has another type, so the methods check it first. The flash can outlive the page and therefore
 * watches the shared alive_ flag.
 */
#include "UI/Map/UI_ActionPage.h"

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "UI/Map/MapLooks.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "engine/anim/Tween.h"
#include "engine/async/Waits.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

using namespace MapLooks;

UI_ActionPage::UI_ActionPage(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v,
                             Ostrel::Utility::ClassId id)
    : UIPanelController(m, v, std::move(id)), healView(dynamic_cast<UI_HealPrepare_View*>(v)) {}

// FlashPortrait and its tween callbacks hold their own reference to this flag, so they can still
// read it after the page is destroyed and learn that self must not be touched.
UI_ActionPage::~UI_ActionPage() {
    *alive_ = false;
}

engine::Color UI_ActionPage::GetColor() const {
    return healView && healView->立绘 ? healView->立绘->color : engine::Color(0, 0, 0, 0);
}

void UI_ActionPage::SetColor(engine::Color color) {
    if (healView && healView->立绘) healView->立绘->color = color;
}

// Undoes what ShowRoleImage leaves behind: that method hides the list and detail and turns the
// backdrop on, and the flash does not turn them back.
void UI_ActionPage::ResetLook() {
    UI_HealPrepare_View* v = healView;
    if (!v) return;
    if (v->itemDetails) SetActive(v->itemDetails->物品特殊效果信息, false);
    SetActive(v->菜单, true);
    SetActive(v->详细信息, true);
    SetColor({0, 0, 0, 0});
    SetActive(v->mask, false);
}

void UI_ActionPage::ShowRoleImage(const Role& role) {
    UI_HealPrepare_View* v = healView;
    if (!v) return;
    SetActive(v->菜单, false);
    SetActive(v->详细信息, false);
    ShowPortrait(v->立绘, role.Portrait);
    SetActive(v->mask, true);
}

void UI_ActionPage::InitPool() {
    UI_HealPrepare_View* v = healView;
    // A second call, or one with the prefab, list or pool object unbound, changes nothing; without
    // a pool AddEntry returns null and the list stays empty.
    if (pool_ || !v || !v->物品预制体 || !v->物品列表 || !v->对象池) return;
    pool_ = std::make_unique<Ostrel::Utility::SceneObjectPool<UI_RoleStatus_Item_View>>(
        v->物品预制体, v->物品列表, v->对象池);
}

void UI_ActionPage::ClearEntries() {
    if (pool_)
        for (auto* entry : itemUIList_) pool_->BackToPool(entry);
    itemUIList_.clear();
}

UI_RoleStatus_Item_View* UI_ActionPage::AddEntry(const Item& item, std::function<void()> onClick) {
    auto* entry = pool_ ? pool_->GetFromPool() : nullptr;
    if (!entry) return nullptr;
    itemUIList_.push_back(entry);
    UIExtender::SetSprite(entry->物品图标, item.database ? item.database->icon : std::string());
    SetText(entry->物品名称, item.database ? item.database->名称 : std::string());
    BindButton(entry->物品按钮, std::move(onClick));
    return entry;
}

void UI_ActionPage::ShowDetail(const Item& item) {
    if (!healView || !healView->itemDetails || !item.database) return;
    const auto& masks = SO_Config::CONFIG ? SO_Config::CONFIG->masks : std::vector<std::string>();
    // An index past the end of the configured masks gives an empty string: with nine masks,
    // mask(8) is the last one and mask(9) is empty.
    auto mask = [&masks](size_t i) { return i < masks.size() ? masks[i] : std::string(); };
    UIExtender::ShowDetail(healView->itemDetails, *item.database, item.Durability, mask(9), mask(8));
}

void UI_ActionPage::CloseItemAffixInfo() {
    if (!healView) return;
    UIExtender::PlaySound(healView->soundDetailClose);
    if (healView->itemDetails) SetActive(healView->itemDetails->物品特殊效果信息, false);
}

engine::Task<void> UI_ActionPage::FlashPortrait(UI_ActionPage* self, std::shared_ptr<const bool> alive) {
    if (!engine::Runtime::HasCurrent()) co_return;
    auto& tweens = engine::Runtime::Current().tweens();
    // Goes to opaque white, then to fully clear, with one 0.5 s delay per target as the only
    // suspension; alive is checked again before the second tween starts.
    for (engine::Color target : {engine::Color(1, 1, 1, 1), engine::Color(0, 0, 0, 0)}) {
        if (!*alive) co_return;
        tweens.ToColor([self, alive] { return *alive ? self->GetColor() : engine::Color(); },
                       [self, alive](engine::Color c) {
                           if (*alive) self->SetColor(c);
                       },
                       target, 0.5f);
        co_await engine::Delay(0.5);
    }
}

}  // namespace Marovane::Runtime
