// Pins the table order of the game's keyed tables: insertion order, a freed slot reused by the next
// insertion (most recently freed first), replacement keeping the slot, Clear starting afresh.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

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

// Enumeration keys of small values are found through an array as well as the hash index: on random
// adds, sets, removes, lookups and clears, a table of such keys (negative and large values included,
// which take the hash path alone) answers and enumerates exactly as a table keyed by the same numbers.
enum class SmallKey : int {};

TEST(OrderedTable, EnumerationKeysAnswerAsNumberKeys) {
    std::mt19937 rng(20261229u);
    OrderedTable<SmallKey, int> fast;
    OrderedTable<long long, int> plain;
    auto key = [&] {
        const int r = int(rng() % 100);
        return r < 80 ? int(rng() % 300) : r < 90 ? -int(rng() % 5) - 1 : 100000 + int(rng() % 5);
    };
    for (int step = 0; step < 20000; ++step) {
        const int k = key(), v = int(rng() % 1000);
        switch (rng() % 8) {
            case 0:
            case 1:
                if (!plain.contains(k)) {
                    plain.Add(k, v);
                    fast.Add(SmallKey(k), v);
                }
                break;
            case 2: plain.Set(k, v), fast.Set(SmallKey(k), v); break;
            case 3:
            case 4: ASSERT_EQ(plain.Remove(k), fast.Remove(SmallKey(k))); break;
            case 5: plain[k] += v, fast[SmallKey(k)] += v; break;
            case 6:
                if (rng() % 200 == 0) plain.Clear(), fast.Clear();
                break;
            default: {
                const int* a = plain.Find(k);
                const int* b = fast.Find(SmallKey(k));
                ASSERT_EQ(a == nullptr, b == nullptr) << k;
                if (a) ASSERT_EQ(*a, *b);
                ASSERT_EQ(plain.contains(k), fast.contains(SmallKey(k)));
            }
        }
        ASSERT_EQ(plain.size(), fast.size());
        if (step % 97 == 0) {
            std::vector<std::pair<long long, int>> a, b;
            for (auto& [kk, vv] : plain) a.push_back({kk, vv});
            for (auto& [kk, vv] : fast) b.push_back({static_cast<long long>(kk), vv});
            ASSERT_EQ(a, b);
        }
    }
}
