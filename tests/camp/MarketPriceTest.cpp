// Pins the camp's prices: sell values and repair costs computed as single-precision products in the
// written order and taken to the nearest integer with halves to even (cases where exact arithmetic
// would round the other way included), the revive price, the payment check that never lets money go
// below 0, and the quick repair paying in package order and stopping at the first unaffordable item.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Data/Role/Item.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "Logic/Market/MarketPrice.h"

namespace camp_tests {

using namespace Marovane::Runtime;

struct PriceCase {
    int durability, maximum, price, sell, repair;
};

TEST(MarketPrice, SellAndRepairOnATableOfDurabilityMaximumAndPrice) {
    const PriceCase cases[] = {
        {3, 8, 4, 2, 5},                                     // 1.5 → 2; repair 2×5/8×4 = 5
        {1, 8, 4, 0, 7},                                     // 0.5 → 0; repair 7
        {5, 8, 4, 2, 3},                                     // 2.5 → 2; repair 3
        {7, 8, 4, 4, 1},                                     // 3.5 → 4; repair 1
        {15, 40, 1000, 375, 1250}, {40, 40, 1000, 1000, 0},  // full: its price, nothing to repair
        {0, 40, 1000, 0, 2000},                              // fully worn: twice its price
        {23, 40, 100, 58, 85},                               // 57.5 in float32 stays 57.5 and goes to 58
        {17, 40, 50, 21, 58},                                // repair 57.5 in float32 → 58
        {1, 60, 150, 3, 295},  // exactly 2.5 would give 2; the float32 product is above it
        {5, 18, 333, 93, 481},     {5, 12, 99, 41, 115},
        {0, 0, 100, 0, 0},  // a maximum of 0 prices nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.durability << "/" << c.maximum << " × " << c.price);
        EXPECT_EQ(MarketPrice::SellValue(c.durability, c.maximum, c.price), c.sell);
        EXPECT_EQ(MarketPrice::RepairCost(c.durability, c.maximum, c.price), c.repair);
    }
}

TEST(MarketPrice, NearestGoesToTheEvenNeighbourAndRefusesNonNumbers) {
    const std::pair<float, int> cases[] = {{0.5f, 0},           {1.5f, 2},       {2.5f, 2},
                                           {3.5f, 4},           {2.4999998f, 2}, {-0.5f, 0},
                                           {1e30f, 2147483647}, {NAN, 0},        {INFINITY, 0}};
    for (auto [value, expected] : cases) EXPECT_EQ(MarketPrice::Nearest(value), expected) << value;
}

TEST(MarketPrice, RevivePriceAndPayment) {
    EXPECT_EQ(MarketPrice::RevivePrice(10, 500, 100), 1500);
    EXPECT_EQ(MarketPrice::RevivePrice(1, 500, 100), 600);
    int money = 1500;
    EXPECT_TRUE(MarketPrice::Pay(money, 1500));
    EXPECT_EQ(money, 0);
    EXPECT_FALSE(MarketPrice::Pay(money, 1));
    EXPECT_EQ(money, 0);
    money = 10;
    EXPECT_FALSE(MarketPrice::Pay(money, -5));  // a negative cost never pays anybody
    EXPECT_EQ(money, 10);
}

class QuickRepairTest : public ::testing::Test {
protected:
    std::shared_ptr<Item> Make(int price, int maximum, int durability, bool repairable = true) {
        auto type = std::make_shared<SO_Item_Type>();
        type->可修复 = repairable;
        auto asset = std::make_shared<SO_Item>();
        asset->购买价格 = price;
        asset->耐久值 = maximum;
        asset->类型 = type;
        auto item = std::make_shared<Item>(asset);
        item->Durability = durability;
        return item;
    }
};

TEST_F(QuickRepairTest, PaysInPackageOrderAndStopsAtTheFirstItemItCannotPay) {
    // Costs 100, 400, 20: with 150 the first is repaired, the second stops it, the cheap third stays.
    std::vector<std::shared_ptr<Item>> package = {Make(100, 10, 5), Make(200, 10, 0), Make(10, 10, 0)};
    int money = 150;
    const auto result = MarketPrice::QuickRepair(money, package);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.spent, 100);
    EXPECT_EQ(result.repaired, 1);
    EXPECT_EQ(money, 50);
    EXPECT_EQ(package[0]->Durability, 10);
    EXPECT_EQ(package[1]->Durability, 0);
    EXPECT_EQ(package[2]->Durability, 0);
}

TEST_F(QuickRepairTest, EnoughMoneyRepairsEveryWornRepairableItem) {
    // A potion (not repairable) and an item above its maximum are left as they are.
    std::vector<std::shared_ptr<Item>> package = {Make(100, 10, 5), Make(50, 3, 1, false), Make(200, 10, 12),
                                                  Make(10, 10, 0)};
    EXPECT_TRUE(MarketPrice::NeedsRepair(package));
    int money = 120;
    const auto result = MarketPrice::QuickRepair(money, package);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.spent, 120);
    EXPECT_EQ(result.repaired, 2);
    EXPECT_EQ(money, 0);
    EXPECT_EQ(package[1]->Durability, 1);
    EXPECT_EQ(package[2]->Durability, 12);
    EXPECT_FALSE(MarketPrice::NeedsRepair(package));
}

}  // namespace camp_tests
