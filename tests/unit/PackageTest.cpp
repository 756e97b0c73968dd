// Pins the package and item use: keys after removal and insertion, the renumbering of a reordered
// package, the usable tables (by kind flag, the job's weapon kinds, durability and the attribute
// requirement, which a seed can raise the unit above and undoing it drop it below again), item use by
// kind (potion, skill book, experience gem, repairable and used-up pieces, an unknown kind), and the
// drops copied from a placement.
#include <gtest/gtest.h>

#include <climits>

#include "DataBase/SO_OriginRole.h"
#include "UnitFixture.h"
#include "engine/core/LogSink.h"

namespace unit_tests {
namespace {

class PackageTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        sword = AddItemAsset({EM_Item::铁剑, blade, 2});
        spear = AddItemAsset({EM_Item::铁枪, Kind(EM_ItemType::枪, true, false, true), 20});
        herb = AddItemAsset({EM_Item::药草, potion, 3, 10});
        strengthSeed = AddItemAsset({EM_Item::力量种子, seed, 1, 1});
    }
    std::vector<int> Keys(const Role::ItemTable& t) { return t.Keys(); }
    std::shared_ptr<SO_Item> sword, spear, herb, strengthSeed;
};

TEST_F(PackageTest, KeysFillFromThePackageSizeOn) {
    auto p = Ready(MakePlayer(7));
    for (int i = 0; i < 3; ++i) p->AddItem(std::make_shared<Item>(sword));
    EXPECT_EQ(Keys(p->Package), (std::vector<int>{1, 2, 3}));
    p->RemoveItem(2);
    p->RemoveItem(9);  // no such key: nothing
    auto next = std::make_shared<Item>(herb);
    p->AddItem(next);
    EXPECT_EQ(next->ID, 4);  // 2 items, so 3, taken, then 4
    EXPECT_EQ(next->OwnerID, 7);
    // The new entry takes the slot of the removed one in the table's order.
    EXPECT_EQ(Keys(p->Package), (std::vector<int>{1, 4, 3}));
    auto again = std::make_shared<Item>(herb);
    p->RemoveItem(1);
    p->AddItem(again);
    EXPECT_EQ(again->ID, 5);  // 2 items: 3 and 4 are taken
    EXPECT_EQ(Keys(p->Package), (std::vector<int>{5, 4, 3}));

    std::vector<std::shared_ptr<Item>> order = {p->Package.At(3), p->Package.At(5), p->Package.At(4)};
    p->ResetItemIDInPackage(order);
    EXPECT_EQ(Keys(p->Package), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->Items(), order);
    EXPECT_EQ(order[2]->ID, 3);
    EXPECT_EQ(p->ItemCountInPackage(), 3);
}

TEST_F(PackageTest, UsableTablesFollowKindJobDurabilityAndRequirement) {
    auto heavy =
        AddItemAsset({EM_Item::大剑, blade, 30, 0, 0, 0, 1, 1, RoleAttribute{0, 0, 6, 0, 0, 0, 0, 0, 0}});
    auto p = Ready(MakePlayer(1));  // 力量 5
    auto s = std::make_shared<Item>(sword);
    auto sp = std::make_shared<Item>(spear);  // the job cannot wield spears, but they are field-usable
    auto h = std::make_shared<Item>(herb);
    auto big = std::make_shared<Item>(heavy);
    for (auto& i : {s, sp, h, big}) p->AddItem(i);
    EXPECT_EQ(Keys(p->UsableAttackWeapons), (std::vector<int>{1}));
    EXPECT_EQ(Keys(p->UsableItems), (std::vector<int>{2, 3}));
    EXPECT_TRUE(p->UsableHealWeapons.empty());

    // A seed raises 力量 to 6: the heavy blade is usable at once; undoing it drops it again.
    p->UseSeed(EM_Item::力量种子, true);
    EXPECT_EQ(Keys(p->UsableAttackWeapons), (std::vector<int>{1, 4}));
    p->UseSeed(EM_Item::力量种子, false);
    EXPECT_EQ(Keys(p->UsableAttackWeapons), (std::vector<int>{1}));

    s->Durability = 0;
    p->UpdateUsableItem();
    EXPECT_FALSE(p->UsableAttackWeapons.contains(1));
    EXPECT_TRUE(p->Package.contains(1));
}

TEST_F(PackageTest, UseByKind) {
    auto repairable = AddItemAsset({EM_Item::秘银剑, Kind(EM_ItemType::剑, true, false, false, true), 1});
    auto book = AddItemAsset({EM_Item::技能书_连舞, skillBook, 1});
    auto p = Ready(MakePlayer(1));
    const int full = p->Hp;
    auto h = std::make_shared<Item>(herb);
    p->AddItem(h);
    p->UseItem(h);  // at full HP it still costs a use
    EXPECT_EQ(h->Durability, 2);
    p->UpdateHp(-15, false);
    p->UseItem(h);
    EXPECT_EQ(p->Hp, full - 5);
    auto elixir = std::make_shared<Item>(AddItemAsset({EM_Item::伤药, potion, 3, INT_MAX}));
    p->AddItem(elixir);
    p->UseItem(elixir);  // a heal beyond the int range still ends at full HP
    EXPECT_EQ(p->Hp, full);
    EXPECT_FALSE(p->IsDead);

    auto s = std::make_shared<Item>(sword);
    auto m = std::make_shared<Item>(repairable);
    auto b = std::make_shared<Item>(book);
    p->AddItem(s);
    p->AddItem(m);
    p->AddItem(b);
    p->UseItem(s);
    p->UseItem(s);
    EXPECT_FALSE(p->Package.contains(s->ID)) << "a used-up piece leaves the package";
    p->UseItem(m);
    EXPECT_TRUE(p->Package.contains(m->ID)) << "a repairable piece stays at 0";
    EXPECT_FALSE(p->UsableAttackWeapons.contains(m->ID));
    {
        engine::LogCapture log;
        p->UseItem(m);
        EXPECT_TRUE(log.Contains("错误, 道具的耐久度在使用前就是 0 了, 理论上不应该出现这种情况!"));
        EXPECT_EQ(m->Durability, 0);
    }
    m->Repair();
    EXPECT_EQ(m->Durability, 1);
    p->LearnedSkills = {EM_Skill::连舞};
    p->UseItem(b);
    EXPECT_EQ(p->LearnedSkills, (std::vector<EM_Skill>{EM_Skill::连舞, EM_Skill::连舞}));
    EXPECT_EQ(p->UsableSkills, (std::vector<EM_Skill>{EM_Skill::连舞}));

    auto odd = AddItemAsset({EM_Item::英雄之泪, Kind(EM_ItemType::无, false, false, true), 1});
    auto o = std::make_shared<Item>(odd);
    p->AddItem(o);
    engine::LogCapture log;
    p->UseItem(o);
    EXPECT_TRUE(log.Contains("错误, 此道具类型的使用逻辑未编写!"));
    EXPECT_EQ(o->Durability, 1);
    EXPECT_TRUE(p->Package.contains(o->ID));
}

TEST_F(PackageTest, AnExperienceGemGivesAtMostOneLevelAndKeepsTheRest) {
    auto gemAsset = AddItemAsset({EM_Item::经验宝石, gem, 150});
    struct Case {
        int exp, held;
        int level, expAfter, left;
        bool inPackage;
    };
    const Case cases[] = {{30, 150, 2, 0, 80, true},
                          {30, 40, 1, 70, 0, false},
                          {30, INT_MAX, 2, 0, INT_MAX - 100, true}};  // stops at the int range
    for (const Case& c : cases) {
        auto p = Ready(MakePlayer(1));
        p->Exp = c.exp;
        p->UpdateHp(-5, false);
        auto g = std::make_shared<Item>(gemAsset);
        g->Durability = c.held;
        p->AddItem(g);
        p->UseItem(g);
        EXPECT_EQ(p->Level, c.level);
        EXPECT_EQ(p->Exp, c.expAfter);
        EXPECT_EQ(g->Durability, c.left);
        EXPECT_EQ(p->Package.contains(g->ID), c.inPackage);
        EXPECT_EQ(p->Hp, p->九维生命值上限);
    }
}

TEST_F(PackageTest, PlacementDropsAreTheUnitsOwnCopies) {
    SO_OriginRole placement;
    placement.items = {sword, herb};
    placement.dropItems = {Reward{herb, 2}};
    auto r = MakeRobot(3, EM_Faction::敌人, {0, 0});
    r->InitPackage(placement);
    r->InitDrop(placement);
    r->InitRole(false);
    EXPECT_EQ(Keys(r->Package), (std::vector<int>{1, 2}));
    EXPECT_EQ(r->Package.At(1)->OwnerID, 3);
    EXPECT_EQ(Keys(r->UsableAttackWeapons), (std::vector<int>{1}));
    r->Drops[0].count += 5;
    EXPECT_EQ(placement.dropItems[0].count, 2);

    r->InitPackage(std::vector<std::pair<EM_Item, int>>{{EM_Item::铁枪, 7}});
    r->InitDrop(std::vector<std::pair<EM_Item, int>>{{EM_Item::铁剑, 1}});
    EXPECT_EQ(r->Package.At(1)->Durability, 7);
    EXPECT_EQ(r->Drops[0].item, sword);
}

}  // namespace
}  // namespace unit_tests
