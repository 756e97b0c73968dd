// Pins the shared run-time helpers: the Manhattan tile distance, the first-match searches in list and
// table order, the tie-break of Max, the linear rescale (an empty source range gives the target's
// lower bound), and the bug reporter's SHA-256 text.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Utility/Runtime/OrderedTable.h"
#include "Utility/Runtime/RunTimeUtil.h"

namespace {

using Ostrel::Utility::OrderedTable;
using Ostrel::Utility::RunTimeUtil;

// Cell and Point share no base class; having members x and y is enough for DistanceTo. The result
// follows the member type, int here and float for Point.
struct Cell {
    int x, y;
};
struct Point {
    float x, y;
};

// First case: |1 - 4| + |2 - (-2)| = 3 + 4 = 7. Each pair is measured in both directions because
// the distance must not depend on the order of the arguments.
TEST(RunTimeUtil, DistanceIsManhattan) {
    struct Case {
        Cell a, b;
        int d;
    } cases[] = {{{1, 2}, {4, -2}, 7}, {{3, 3}, {3, 3}, 0}, {{0, 0}, {1, 1}, 2}, {{-5, 0}, {5, 0}, 10}};
    for (auto& c : cases) {
        EXPECT_EQ(RunTimeUtil::DistanceTo(c.a, c.b), c.d);
        EXPECT_EQ(RunTimeUtil::DistanceTo(c.b, c.a), c.d);
    }
    EXPECT_FLOAT_EQ(RunTimeUtil::DistanceTo(Point{0.5f, 1.0f}, Point{-1.0f, 3.25f}), 3.75f);
}

TEST(RunTimeUtil, TryGetFirstStopsAtTheFirstMatchInOrder) {
    // b and c hold the same value in different objects, so comparing the result with b by pointer
    // shows which of the two was found.
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(2);
    std::vector<std::shared_ptr<int>> list{a, b, c};
    int tested = 0;
    std::shared_ptr<int> out;
    EXPECT_TRUE(RunTimeUtil::TryGetFirst(
        list, [&](const std::shared_ptr<int>& p) { return ++tested, *p == 2; }, out));
    EXPECT_EQ(out, b);
    // Two tests, for a and b: the search ends at the match and never asks about c.
    EXPECT_EQ(tested, 2);

    // Starts from a non-null value, so the null afterwards proves that a failed search clears the
    // output and does not leave the old result in it.
    out = a;
    EXPECT_FALSE(RunTimeUtil::TryGetFirst(
        std::vector<std::shared_ptr<int>>{}, [](const std::shared_ptr<int>&) { return true; }, out));
    EXPECT_EQ(out, nullptr);
}

TEST(RunTimeUtil, TryGetFirstOfATableFollowsTheTablesOrder) {
    OrderedTable<int, std::string> table;
    table.Add(7, "x");
    table.Add(3, "y");
    table.Add(5, "y");
    int key = -1;
    EXPECT_TRUE(RunTimeUtil::TryGetFirst(
        table, [](const std::string& v) { return v == "y"; }, key));
    // Both 3 and 5 hold "y"; 3 was added earlier. Key 7 comes first in the table but holds "x", so
    // it is passed over.
    EXPECT_EQ(key, 3);
    table.Remove(3);
    table.Add(9, "y");  // takes the freed slot, so it comes before 5
    EXPECT_TRUE(RunTimeUtil::TryGetFirst(
        table, [](const std::string& v) { return v == "y"; }, key));
    EXPECT_EQ(key, 9);
    EXPECT_FALSE(RunTimeUtil::TryGetFirst(
        table, [](const std::string& v) { return v == "z"; }, key));
    // A failed search resets the key to 0, replacing the 9 found before. Since 0 could also be a
    // real key, callers need the returned bool to tell the two apart.
    EXPECT_EQ(key, 0);
}

TEST(RunTimeUtil, MaxKeepsTheFirstOfEqualMaxima) {
    struct Item {
        int value;
        char name;
    };
    // Strictly greater, so equal items never count as larger and the earlier one stays. In the
    // mixed list 'b' and 'd' both hold 5, and 'b' is returned.
    auto larger = [](const Item& a, const Item& b) { return a.value > b.value; };
    std::vector<Item> equal{{4, 'a'}, {4, 'b'}, {4, 'c'}};
    EXPECT_EQ(RunTimeUtil::Max(equal, larger).name, 'a');
    std::vector<Item> mixed{{1, 'a'}, {5, 'b'}, {3, 'c'}, {5, 'd'}};
    EXPECT_EQ(RunTimeUtil::Max(mixed, larger).name, 'b');
    // A lone negative value must win, which would fail if the search started from an assumed
    // maximum of 0.
    std::vector<Item> one{{-2, 'z'}};
    EXPECT_EQ(RunTimeUtil::Max(one, larger).name, 'z');
}

TEST(RunTimeUtil, IsNullOrEmpty) {
    std::vector<int>* missing = nullptr;
    std::vector<int> empty, full{1};
    // The pointer form accepts null as well as an empty list; the same name also takes a list by
    // reference.
    EXPECT_TRUE(RunTimeUtil::IsNullOrEmpty(missing));
    EXPECT_TRUE(RunTimeUtil::IsNullOrEmpty(&empty));
    EXPECT_TRUE(RunTimeUtil::IsNullOrEmpty(empty));
    EXPECT_FALSE(RunTimeUtil::IsNullOrEmpty(&full));
}

TEST(RunTimeUtil, NumberScale) {
    struct Case {
        // The value v, the source range s0 to s1, the target range t0 to t1, then the result. For
        // {2, 1, 3, 10, 20} v lies halfway, giving 10 + 0.5 * 10 = 15. Values outside the source
        // are not clamped (15 in 0..10 becomes 150), and a reversed source works: (7 - 10) / (0 -
        // 10) = 0.3.
        float v, s0, s1, t0, t1, out;
    } cases[] = {
        {5, 0, 10, 0, 100, 50}, {15, 0, 10, 0, 100, 150}, {-5, 0, 10, 0, 100, -50}, {2, 1, 3, 10, 20, 15},
        {7, 10, 0, 0, 1, 0.3f}, {4, 2, 2, 6, 9, 6},  // empty source range: the target's lower bound, never an
                                                     // infinity
    };
    for (auto& c : cases)
        EXPECT_FLOAT_EQ(RunTimeUtil::NumberScale(c.v, c.s0, c.s1, c.t0, c.t1), c.out) << c.v;
}

TEST(RunTimeUtil, GenerateHashIsLowerCaseHexSha256OfUtf8) {
    EXPECT_EQ(RunTimeUtil::GenerateHash(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The digest covers the encoded bytes, so this expectation holds only while the literal is
    // compiled as UTF-8: four characters, twelve bytes.
    EXPECT_EQ(RunTimeUtil::GenerateHash("战棋游戏"),
              "2b65212768e0f72f8faad06b090b20f7b3ab2e9af9ce1d5f6f4f2e03664b7e2b");
}

}  // namespace
