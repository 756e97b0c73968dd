/*
 * Computes sale, repair and revival prices and applies payments to a money value the caller owns.
 * The price functions on plain integers hold the arithmetic, and the Item versions feed them the
 * item's durability and its asset's figures. QuickRepair joins the parts: it filters the package,
 * prices each worn item, pays through Pay and only then repairs.
 */
#include "Logic/Market/MarketPrice.h"

#include <climits>
#include <cmath>

#include "Data/Role/Item.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "Utility/Runtime/MathUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::MathUtil;

int MarketPrice::Nearest(float value) {
    // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return MathUtil::FloatToInt(std::nearbyint(value));
}

int MarketPrice::SellValue(int durability, int maximum, int price) {
    if (maximum == 0) return 0;
    const float ratio = static_cast<float>(durability) / static_cast<float>(maximum);
    // Durability 1 of 4 at price 10 gives 0.25 × 10 = 2.5, which sells for 2.
    const float value = ratio * static_cast<float>(price);
    return Nearest(value);
}

int MarketPrice::RepairCost(int durability, int maximum, int price) {
    if (maximum == 0) return 0;
    // Widened before the subtraction and doubling, so neither can overflow int. Durability 3 of 4
    // at price 10 gives worn 2, ratio 0.5 and cost 5.
    const float worn = static_cast<float>(2LL * (static_cast<long long>(maximum) - durability));
    const float ratio = worn / static_cast<float>(maximum);
    const float cost = ratio * static_cast<float>(price);
    return Nearest(cost);
}

int MarketPrice::SellValue(const Item& item) {
    // The item must have its database asset; it is not checked here.
    return SellValue(item.Durability, item.database->耐久值, item.database->购买价格);
}

int MarketPrice::RepairCost(const Item& item) {
    return RepairCost(item.Durability, item.database->耐久值, item.database->购买价格);
}

int MarketPrice::RevivePrice(int level, int base, int perLevel) {
    // Computed in 64 bits and then clamped, so a high level ends at INT_MAX instead of wrapping to
    // a negative price.
    const long long price = static_cast<long long>(base) + static_cast<long long>(level) * perLevel;
    if (price > INT_MAX) return INT_MAX;
    if (price < INT_MIN) return INT_MIN;
    return static_cast<int>(price);
}

bool MarketPrice::Pay(int& money, int cost) {
    // A negative cost is refused because subtracting it would add money; a cost of 0 succeeds.
    if (cost < 0 || money < cost) return false;
    money -= cost;
    return true;
}

static bool Repairable(const Item& item) {
    return item.database && item.database->类型 && item.database->类型->可修复;
}

bool MarketPrice::NeedsRepair(const std::vector<std::shared_ptr<Item>>& package) {
    for (const auto& item : package)
        if (item && Repairable(*item) && item->Durability < item->database->耐久值) return true;
    return false;
}

MarketPrice::QuickRepairResult MarketPrice::QuickRepair(int& money,
                                                        const std::vector<std::shared_ptr<Item>>& package) {
    QuickRepairResult result;
    for (const auto& item : package) {
        // Repairable comes before the durability test because it also proves that database is set.
        if (!item || !Repairable(*item) || item->Durability >= item->database->耐久值) continue;
        const int cost = RepairCost(*item);
        if (!Pay(money, cost)) {
            // Earlier repairs and payments stand. With money 12 and costs 5, 10 and 3, the first
            // is paid, the second stops the loop, and 7 is left.
            result.complete = false;
            return result;
        }
        item->Repair();
        result.spent += cost;
        result.repaired += 1;
    }
    return result;
}

}  // namespace Marovane::Runtime
