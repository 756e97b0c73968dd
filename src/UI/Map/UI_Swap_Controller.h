#pragma once
// The swap page: the acting unit doSwapRoleID (left) and its neighbour swapTargetRoleID (right)
// exchange items one at a time. The page works on copies of both packages: one click selects an
// entry, a second click on it moves the item to the end of the other side's list (selected there).
// Closing decides: when every item still has its side's unit as owner and both counts are unchanged
// the swap is cancelled (swapCancel), else applied (swapOver, the unit info shown, the acting unit's
// action ended); either way both lists are written back in their order, IDs renumbered 1..n.
#include <memory>
#include <vector>

#include "UI/Map/UI_Swap_View.h"
#include "UI/Panel/UIPanelController.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace Marovane::Runtime {

class Item;
class Role;

class UI_Swap_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Swap_View;

    struct UI_Swap_Controller_Data {
        std::shared_ptr<Role> role;
        int selectedIndex = 0;
        std::vector<std::shared_ptr<Item>> package;
        std::vector<UI_Swap_Item_View*> itemList;
        std::unique_ptr<Ostrel::Utility::SceneObjectPool<UI_Swap_Item_View>> itemPool;
        UI_Swap_View_Data* viewData = nullptr;
        UI_Swap_Controller_Data* otherData = nullptr;
    };

    UI_Swap_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                       Ostrel::Utility::ClassId id);

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickClose();
    void OnClickEntry(UI_Swap_Controller_Data& side, int index);
    void MoveItem(UI_Swap_Controller_Data& side, const std::shared_ptr<Item>& item);
    // Whether nothing changed hands.
    bool Unchanged() const;
    // The portrait's size in its 400 x 400 box for a texture of that size.
    static engine::Vector2 FitPortrait(float width, float height);

    UI_Swap_Controller_Data leftData, rightData;
    UI_Swap_View* const swapView;

private:
    void InitData(UI_Swap_Controller_Data& data, UI_Swap_View_Data* viewData, UI_Swap_Controller_Data* other);
    void InitUI(UI_Swap_Controller_Data& data);
    void UpdateUI();
    void UpdateItemMenu(UI_Swap_Controller_Data& data);
    void UpdateItemInfo(UI_Swap_Controller_Data& data);
    void ResetID();
    static engine::Task<void> Apply(std::shared_ptr<Role> actor);
};

}  // namespace Marovane::Runtime
