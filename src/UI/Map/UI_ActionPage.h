#pragma once
// What the heal, awaken and use-item pages share: the heal page's widgets, the acting unit's
// portrait shown over its backdrop (the list and detail hidden) and its flash (in over 0.5 s,
// held, out over 0.5 s, held), and the item list on pooled entries with its detail panel.
#include <functional>
#include <memory>
#include <vector>

#include "UI/Map/UI_HealPrepare_View.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace Marovane::Runtime {

class Item;
class Role;
class UI_RoleStatus_Item_View;

class UI_ActionPage : public Ostrel::UI::UIPanelController {
public:
    UI_ActionPage(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                  Ostrel::Utility::ClassId id);

    // The colour of the portrait, read and written by its tweens.
    engine::Color GetColor() const;
    void SetColor(engine::Color color);

    // The entries shown, in list order.
    const std::vector<UI_RoleStatus_Item_View*>& itemUIList() const { return itemUIList_; }

    UI_HealPrepare_View* const healView;

protected:
    // The opening look: the bubble hidden, list and detail shown, the portrait clear, no backdrop.
    void ResetLook();
    // The list and detail hidden, the unit's portrait over its backdrop.
    void ShowRoleImage(const Role& role);
    // The page's pool made, once.
    void InitPool();
    // Every entry back to the pool.
    void ClearEntries();
    // A new entry showing the item, its button bound to onClick.
    UI_RoleStatus_Item_View* AddEntry(const Item& item, std::function<void()> onClick);
    // The item in the detail panel with the heal masks (weapon 9, item 8).
    void ShowDetail(const Item& item);
    void CloseItemAffixInfo();

    // In over 0.5 s and held 0.5 s, out over 0.5 s and held 0.5 s; completes after the last hold
    // (at once when the page is gone).
    static engine::Task<void> FlashPortrait(UI_ActionPage* self, std::shared_ptr<const bool> alive);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ~UI_ActionPage() override;

private:
    std::vector<UI_RoleStatus_Item_View*> itemUIList_;
    std::unique_ptr<Ostrel::Utility::SceneObjectPool<UI_RoleStatus_Item_View>> pool_;
};

}  // namespace Marovane::Runtime
