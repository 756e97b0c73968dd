#pragma once
// The armaments market between levels: the shop (everything the levels so far put on sale), the
// party's warehouse (kept sorted by item id) and the selected unit's package, with a column of all
// player units. A click selects an entry and shows its detail panel; a second click on the selected
// entry buys, takes out or stores. The entries' buttons sell, use and repair; a unit's buttons
// reset its seeds and repair its whole package. Prices and the money checks are MarketPrice's;
// the current level's openStore allows buying and repairing.
#include <memory>
#include <string>
#include <vector>

#include "UI/Camp/UI_Market_Views.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

class Item;
class Role;
class SO_Item;
class UI_Details_Item_View;

class UI_Market_View : public Ostrel::UI::UIPanelView {
public:
    UI_Details_Item_View* 物品详细信息 = nullptr;
    engine::Text* 金钱 = nullptr;
    engine::GameObject* 对象池 = nullptr;
    engine::GameObject* 商店列表 = nullptr;
    engine::GameObject* 仓库列表 = nullptr;
    engine::GameObject* 背包列表 = nullptr;
    engine::GameObject* 角色列表 = nullptr;
    engine::GameObject* 商店仓库物品预制体 = nullptr;
    engine::GameObject* 背包物品预制体 = nullptr;
    engine::GameObject* 角色预制体 = nullptr;
    engine::Button* 关闭 = nullptr;
    std::string soundClose, soundClick, soundDetailClose, soundSwitchRole, soundBuy, soundSell, soundUse,
        soundRepair;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_Market_Controller : public Ostrel::UI::UIPanelController {
public:
    enum class EM_ListType : int { 无 = 0, 商店 = 1, 仓库 = 2, 背包 = 3 };
    using ItemPool = Ostrel::Utility::SceneObjectPool<UI_Market_Item_View>;
    using RolePool = Ostrel::Utility::SceneObjectPool<UI_Market_Role_View>;

    using ViewType = UI_Market_View;
    UI_Market_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                         Ostrel::Utility::ClassId id);

    static constexpr const char* STORE_CLOSED_BUY = "<color=yellow>本关卡无法购买物品！</color>";
    static constexpr const char* STORE_CLOSED_REPAIR = "<color=yellow>本关卡无法进行修理！</color>";
    static constexpr const char* NO_REPAIR_NEEDED = "<color=green>不需要修理</color>";

    void OnInit() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;

    void InitPool();
    void ResetItemID();
    void UpdateMarket();
    void InitRole();
    void UpdateWareHouse();
    void UpdateRolePackage();
    void RefreshItemHighLight();
    void RefreshRoleHighLight();
    void OnButtonClick_SelectRole(UI_Market_Role_View* roleView);
    void 商店(const std::shared_ptr<SO_Item>& item, UI_Market_Item_View* itemView);
    void 仓库(const std::shared_ptr<Item>& item, UI_Market_Item_View* itemView);
    void 背包(const std::shared_ptr<Item>& item, UI_Market_Item_View* itemView);

    // ---- actions
    void 购买(const std::shared_ptr<SO_Item>& item);
    void 取出(const std::shared_ptr<Item>& item);
    void 仓库售卖(const std::shared_ptr<Item>& item);
    void 存储(const std::shared_ptr<Item>& item);
    void 使用(const std::shared_ptr<Item>& item);
    void 修理(const std::shared_ptr<Item>& item);
    void 背包售卖(const std::shared_ptr<Item>& item);
    void OnButtonClick_QuickRepair(const std::shared_ptr<Role>& role);
    void OnButtonClick_Respecify(const std::shared_ptr<Role>& role);

    std::shared_ptr<Role> SelectedRole() const;

    std::vector<UI_Market_Item_View*> 商店列表, 仓库列表, 背包列表;
    std::unique_ptr<ItemPool> 商店对象池, 仓库对象池, 背包对象池;
    std::vector<UI_Market_Role_View*> 角色列表;
    std::unique_ptr<RolePool> 角色对象池;
    int selectItemIndex = 0;
    int selectRoleID = 0;
    int selectRoleIndex = 0;
    EM_ListType selectListType = EM_ListType::无;
    bool isShowDetail = false;
    UI_Market_View* const view;
    std::vector<std::shared_ptr<Item>> itemCache;
    std::vector<std::shared_ptr<SO_Item>> soItemCache;

private:
    bool StoreOpen() const;
    void ShowMoney();
    void HideDetail();
    bool DetailShown() const;
    void ShowItemDetail(const SO_Item& asset, int durability, int weaponMask, int itemMask,
                        engine::Vector2 at);
    void ClampSelection(const std::vector<UI_Market_Item_View*>& list);
    void Tip(const std::string& text);
    void Ask(const std::string& question, std::function<void()> ok);
    static void ReturnAll(ItemPool* pool, std::vector<UI_Market_Item_View*>& list);
};

}  // namespace Marovane::Runtime
