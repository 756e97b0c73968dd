// Pins the table order of the game's keyed tables: insertion order, a freed slot reused by the next
// insertion (most recently freed first), replacement keeping the slot, Clear starting afresh.
#include <gtest/gtest.h>

#include <string>

#include "Utility/Runtime/OrderedTable.h"

using Ostrel::Utility::OrderedTable;

static std::string Order(const OrderedTable<int, std::string>& t) {
    std::string s;
    for (auto& [k, v] : t) s += v;
    return s;
}

TEST(OrderedTable, FreedSlotsAreReusedLastFreedFirst) {
    OrderedTable<int, std::string> t;
    for (int i = 0; i < 5; ++i) t.Add(i, std::string(1, char('a' + i)));
    EXPECT_EQ(Order(t), "abcde");
    t.Remove(1);
    t.Remove(3);
    t.Add(10, "x");  // takes 3's slot
    t.Add(11, "y");  // takes 1's slot
    t.Add(12, "z");  // appended
    EXPECT_EQ(Order(t), "aycxez");
    t.Set(0, "A");
    EXPECT_EQ(Order(t), "Aycxez");
    EXPECT_THROW(t.Add(0, "again"), std::invalid_argument);
    EXPECT_THROW(t.At(99), std::out_of_range);
    t.Clear();
    t.Add(7, "q");
    EXPECT_EQ(Order(t), "q");
    EXPECT_EQ(t.size(), 1u);
}
