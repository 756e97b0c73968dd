#pragma once
// The camp's prices and the checks of its money-changing actions, without any screen. Prices are
// integers; those computed with fractions are single-precision products taken to the nearest
// integer with halves going to the even neighbour. Money never goes below 0: every payment is
// checked against the money before it is applied.
#include <memory>
#include <vector>

namespace Marovane::Runtime {

class Item;

class MarketPrice {
public:
    // The nearest integer, halves to even; a NaN or an infinity gives 0.
    static int Nearest(float value);

    // durability / maximum × price: a full item sells for its price. A maximum of 0 gives 0.
    static int SellValue(int durability, int maximum, int price);
    // 2 × (maximum − durability) / maximum × price: a fully worn item costs twice its price.
    static int RepairCost(int durability, int maximum, int price);
    static int SellValue(const Item& item);
    static int RepairCost(const Item& item);

    // base + level × perLevel.
    static int RevivePrice(int level, int base, int perLevel);

    // Pays cost when money holds it; false leaves money as it was.
    static bool Pay(int& money, int cost);

    struct QuickRepairResult {
        int spent = 0;
        int repaired = 0;
        // False when an item stayed worn because the money did not cover it.
        bool complete = true;
    };
    // Whether the package holds an item of a repairable kind below its maximum durability.
    static bool NeedsRepair(const std::vector<std::shared_ptr<Item>>& package);
    // Repairs the package's worn items of repairable kinds in package order, paying each; stops at
    // the first one the money does not cover, even when a later one would be cheaper. Items at or
    // above their maximum are left alone (they cost nothing and a repair would take durability away).
    static QuickRepairResult QuickRepair(int& money, const std::vector<std::shared_ptr<Item>>& package);
};

}  // namespace Marovane::Runtime
