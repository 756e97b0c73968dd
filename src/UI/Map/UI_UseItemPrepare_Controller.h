#pragma once
// The use-item page: the current unit uses one of its usable items on the map. Entries keep the
// item's run-time ID; one click selects, a click on the chosen entry or 确定 uses it after the
// potion check (a potion for a unit at full HP is refused with a tip and the page stays open). The
// use: portrait flash, the item's effect, close, the unit's action ended, for a seed a tip naming
// what it did (awaited), the unit info shown, then useItemOver. 关闭 cancels (useItemCancel). It
// shares the heal page's template.
#include <memory>
#include <string>

#include "UI/Map/UI_ActionPage.h"

namespace Marovane::Runtime {

class UI_UseItemPrepare_Controller : public UI_ActionPage {
public:
    using ViewType = UI_HealPrepare_View;
    using UI_ActionPage::UI_ActionPage;

    void OnInit() override;
    void OnOpen() override;

    void CancelUseItem();
    void CheckUseItem();
    void OnClickEntry(int itemID);
    // The refusal's text for a unit and a potion.
    static std::string PotionRefusal(const std::string& unitName, const std::string& itemName);

    int currentItemID = -999999;
    std::shared_ptr<Role> currentRole;

private:
    void UpdateItemMenu();
    void RefreshMenuHighLight();
    static engine::Task<void> UseItem(UI_UseItemPrepare_Controller* self, std::shared_ptr<const bool> alive,
                                      std::shared_ptr<Role> unit, std::shared_ptr<Item> item);
    bool using_ = false;
};

}  // namespace Marovane::Runtime
