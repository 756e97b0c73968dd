// Pins the market's actions on the real page: the shop listing every level's new items so far sorted
// by id (an item listed twice shown twice), the second click that buys (with money exactly the price,
// leaving 0), the warehouse kept sorted by id, selling and repairing with their questions and prices,
// the refusals of a closed store while selling still works, repairing a full item, too little money,
// the quick repair with too little and with enough money, taking out and storing, and the seed reset
// and skill-book refusals.
#include "CampFixture.h"
#include "UI/Camp/UI_Market_Controller.h"
#include "UI/Camp/UI_Market_Views.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace camp_tests {
namespace {

// Drives the market page through its buttons' onClick and two of its methods, then compares the
// resulting question or tip, Global::DATA, the unit's package and the page's lists. Level edits
// come before Open, which joins the unit, enters the camp and reaches the market by its button.
// Money, durability and the warehouse are global state that the tests also write directly, past
// the page, so its lists may need a refresh before they are read. A question changes nothing until
// Answer, and CloseTip separates one expected tip from the next.
class MarketTest : public CampTest {
protected:
    // The market after `level`, with `money` and 齐格菲 holding the items.
    UI_Market_Controller* Open(int level, int money, std::vector<EM_Item> package = {}) {
        Join(EM_Role::齐格菲, 1, std::move(package));
        OpenCamp(level)->view->军备市集->onClick.Invoke();
        // Set once the camp is open, so the amount is exact whatever entering the camp did to it.
        Global::DATA->Money = money;
        auto* page = Page<UI_Market_Controller>();
        // The click above has already opened the page; running OnOpen again lets it draw with the
        // money just set.
        if (page) page->OnOpen();
        return page;
    }
    // Looks the item up anew on each call, so after a sale or a store the same index means
    // whichever item has moved up; an index past the end throws.
    static std::shared_ptr<Item> PackageItem(int index) { return Unit(EM_Role::齐格菲)->Items().at(index); }
    static std::vector<std::string> Names(const std::vector<UI_Market_Item_View*>& list) {
        std::vector<std::string> names;
        for (auto* entry : list) names.push_back(entry->物品名称->text);
        return names;
    }
};

TEST_F(MarketTest, TheShopListsTheLevelsNewItemsByIdAndASecondClickBuys) {
    // Level 1 already sells this sword, so the list holds it twice: nine items from level 1 and
    // seven from level 2, this one included, make the 16.
    EditLevel(2).newItems.push_back(SO_Item::DB().At(EM_Item::铁剑));
    auto* page = Open(2, 400);
    ASSERT_NE(page, nullptr);
    const auto names = Names(page->商店列表);
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"铁剑", "铁剑", "长剑"}));

    // The first click only selects the entry and asks nothing.
    page->商店列表[0]->物品按钮->onClick.Invoke();
    EXPECT_EQ(page->selectListType, UI_Market_Controller::EM_ListType::商店);
    EXPECT_EQ(Question(), "");
    page->商店列表[0]->物品按钮->onClick.Invoke();
    EXPECT_EQ(Question(), "要购买 <color=red>铁剑</color> (400) 吗？");
    Answer(true);
    EXPECT_EQ(Global::DATA->Money, 0);
    EXPECT_EQ(page->view->金钱->text, "0");
    EXPECT_EQ(Names(page->仓库列表), (std::vector<std::string>{"铁剑"}));
    EXPECT_EQ(Global::DATA->WareHouse.at(0)->Durability, 40);

    // Money is now 0, so the second click brings the refusal in place of a question.
    page->商店列表[2]->物品按钮->onClick.Invoke();
    page->商店列表[2]->物品按钮->onClick.Invoke();
    EXPECT_EQ(TipText(), "这个 <color=red>长剑</color> 可是金子做的，很贵的！");
}

TEST_F(MarketTest, AClosedStoreRefusesBuyingAndRepairingButSells) {
    EditLevel(1).openStore = false;
    auto* page = Open(1, 5000, {EM_Item::铁剑});
    // 15 of 40 at price 400 sells for 15/40 × 400 = 150, giving 5000 + 150 = 5150 below.
    PackageItem(0)->Durability = 15;
    page->购买(SO_Item::DB().At(EM_Item::铁剑));
    EXPECT_EQ(TipText(), "<color=yellow>本关卡无法购买物品！</color>");
    CloseTip();
    // The sword is worn and 5000 would cover the repair, so only the closed store can be the
    // reason for this refusal.
    page->背包列表[0]->修理武器按钮->onClick.Invoke();
    EXPECT_EQ(TipText(), "<color=yellow>本关卡无法进行修理！</color>");
    CloseTip();
    page->OnButtonClick_QuickRepair(Unit(EM_Role::齐格菲));
    EXPECT_EQ(TipText(), "<color=yellow>本关卡无法进行修理！</color>");
    CloseTip();
    page->背包列表[0]->售卖武器按钮->onClick.Invoke();
    EXPECT_EQ(Question(), "要卖 <color=yellow>铁剑</color> 吗？\n售价: 150");
    Answer(true);
    EXPECT_EQ(Global::DATA->Money, 5150);
    EXPECT_TRUE(Unit(EM_Role::齐格菲)->Items().empty());
    EXPECT_TRUE(page->背包列表.empty());
}

TEST_F(MarketTest, RepairAsksItsPriceAndRefusesWhatItNeedNotOrCannot) {
    auto* page = Open(2, 499, {EM_Item::铁剑, EM_Item::铁枪});
    // The repair costs 2 × 25/40 × 400 = 500, one more than the 499 in hand; the spear at index 1
    // stays at full durability.
    PackageItem(0)->Durability = 15;
    page->背包列表[1]->修理武器按钮->onClick.Invoke();
    EXPECT_EQ(TipText(), "<color=green>不需要修理</color>");
    CloseTip();
    page->背包列表[0]->修理武器按钮->onClick.Invoke();
    EXPECT_EQ(TipText(), "<color=red>本店概不赊账！</color>\n价格: 500");
    CloseTip();
    Global::DATA->Money = 500;
    page->背包列表[0]->修理武器按钮->onClick.Invoke();
    EXPECT_EQ(Question(), "要修理 <color=yellow>铁剑</color> 吗？\n价格: 500");
    Answer(true);
    EXPECT_EQ(PackageItem(0)->Durability, 40);
    EXPECT_EQ(Global::DATA->Money, 0);
    EXPECT_EQ(page->view->金钱->text, "0");
}

TEST_F(MarketTest, QuickRepairWithTooLittleAndWithEnoughMoney) {
    // Repair costs in package order: 400, 800, 200.
    auto* page = Open(2, 500, {EM_Item::铁剑, EM_Item::铁枪, EM_Item::铁斧});
    // Half worn, the sword costs 2 × 20/40 × 400 = 400, which leaves 100 of the 500; the spear's
    // 800 then ends the run with the axe untouched.
    PackageItem(0)->Durability = 20;
    PackageItem(1)->Durability = 0;
    PackageItem(2)->Durability = 30;
    auto sieg = Unit(EM_Role::齐格菲);
    page->角色列表[0]->修理按钮->onClick.Invoke();
    EXPECT_EQ(Question(), "要一键修理 <color=yellow>齐格菲</color> 的全部武器吗？");
    Answer(true);
    EXPECT_EQ(TipText(), "已修理完成，但金钱不足，部分武器未修理，共花费 400");
    EXPECT_EQ(Global::DATA->Money, 100);
    EXPECT_EQ(PackageItem(0)->Durability, 40);
    EXPECT_EQ(PackageItem(1)->Durability, 0);
    EXPECT_EQ(PackageItem(2)->Durability, 30);
    CloseTip();

    // Exactly the 800 and 200 still owed, so the run completes and leaves 0.
    Global::DATA->Money = 1000;
    page->OnButtonClick_QuickRepair(sieg);
    Answer(true);
    EXPECT_EQ(TipText(), "已全部修理完成！共花费 1000");
    EXPECT_EQ(Global::DATA->Money, 0);
    CloseTip();
    // With nothing worn the tip comes at once, without a question to answer.
    page->OnButtonClick_QuickRepair(sieg);
    EXPECT_EQ(TipText(), "<color=yellow>齐格菲</color> 没有需要修理的武器！");
}

TEST_F(MarketTest, TakeOutAndStoreKeepTheWarehouseSortedById) {
    auto* page = Open(2, 0, {EM_Item::伤药});
    // Pushed in descending id order and behind the page's back, so the sorted list below can only
    // come from UpdateWareHouse.
    for (EM_Item id : {EM_Item::伤药, EM_Item::铁枪, EM_Item::铁剑})
        Global::DATA->WareHouse.push_back(NewItem(id));
    page->UpdateWareHouse();
    EXPECT_EQ(Names(page->仓库列表), (std::vector<std::string>{"铁剑", "铁枪", "伤药"}));

    page->仓库列表[1]->物品按钮->onClick.Invoke();
    page->仓库列表[1]->物品按钮->onClick.Invoke();  // the second click takes it out
    EXPECT_EQ(Names(page->仓库列表), (std::vector<std::string>{"铁剑", "伤药"}));
    EXPECT_EQ(Names(page->背包列表), (std::vector<std::string>{"伤药", "铁枪"}));
    // Package items are numbered from 1 by position: the spear joins as 2 and becomes 1 once the
    // potion before it is stored.
    EXPECT_EQ(PackageItem(1)->ID, 2);
    EXPECT_EQ(PackageItem(1)->OwnerID, Unit(EM_Role::齐格菲)->ID);

    // Storing takes a single click, and the potion becomes a second entry beside the equal one,
    // not a merged one.
    page->背包列表[0]->存到仓库按钮->onClick.Invoke();
    EXPECT_EQ(Names(page->背包列表), (std::vector<std::string>{"铁枪"}));
    EXPECT_EQ(Names(page->仓库列表), (std::vector<std::string>{"铁剑", "伤药", "伤药"}));
    EXPECT_EQ(PackageItem(0)->ID, 1);
}

TEST_F(MarketTest, SellingFromTheWarehouseAndTheRefusedUses) {
    auto* page = Open(2, 0, {EM_Item::技能书_必杀});
    // The unit already has the skill this book teaches, which is what makes its use be refused
    // below.
    Unit(EM_Role::齐格菲)->UsableSkills.push_back(EM_Skill::必杀);
    auto sword = NewItem(EM_Item::铁剑);
    sword->Durability = 3;  // 3/40 × 400 = 30
    Global::DATA->WareHouse.push_back(sword);
    page->UpdateWareHouse();
    page->仓库列表[0]->售卖武器按钮->onClick.Invoke();
    EXPECT_EQ(Question(), "要卖 <color=yellow>铁剑</color> 吗？\n售价: 30");
    // Declining must leave the sword in the warehouse; the same button then asks again, and
    // accepting takes the money from 0 to 30.
    Answer(false);
    EXPECT_EQ(Global::DATA->WareHouse.size(), 1u);
    page->仓库列表[0]->售卖武器按钮->onClick.Invoke();
    Answer(true);
    EXPECT_EQ(Global::DATA->Money, 30);
    EXPECT_TRUE(Global::DATA->WareHouse.empty());

    page->背包列表[0]->使用道具按钮->onClick.Invoke();
    EXPECT_EQ(TipText(), "已学会此技能！");
    CloseTip();
    page->角色列表[0]->洗点按钮->onClick.Invoke();
    EXPECT_EQ(TipText(), "<color=yellow>齐格菲</color> 没有使用任何种子！");
}

}  // namespace
}  // namespace camp_tests
