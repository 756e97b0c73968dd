// Pins the progress state's turn order and the rule formulas: NextFaction over a full round (the
// turn number grows when the player's faction comes back), HealPoint, HealExp across its tiers with
// the float thresholds, the cap one level below the maximum and the minimum of 10, DuelExp across its
// kill/damage/none pairs (the damage read from the duel, the challenger's or the acceptor's total by
// run-time ID) and level gaps (the cubic's zero and negative products give the basic amount only,
// the cube wrapping in 32 bits for huge gaps),
// the terrain weight's integer divisions and half-to-even rounding, the experience bar's
// duration, the "∞"/"-∞" display, the new shop items of a level, and the warehouse's item use.
#include <gtest/gtest.h>

#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "DataBase/ContentDatabase.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Global.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/LogSink.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;

namespace {

class FormulaTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = std::make_shared<SO_Config>();
        config->MAX_LEVEL = 20;
        config->EXP_HEAL_MAX = 30;
        config->EXP_MODIFIER_KILL = 3;
        config->EXP_BASIC_KILL = 20;
        config->EXP_MODIFIER_DAMAGE = 1;
        config->EXP_BASIC_DAMAGE = 10;
        config->EXP_MODIFIER_NONE = 1;
        config->EXP_BASIC_NONE = 1;
        SO_Config::CONFIG = config;
        asset = std::make_shared<SO_Role>();
    }
    void TearDown() override { SO_Config::CONFIG.reset(); }

    std::shared_ptr<Player> Unit(int level, int exp = 0) {
        return std::make_shared<Player>(true, false, 1, 20, "单位", EM_Gender::男性, asset, nullptr, false,
                                        "", exp, level, EM_Faction::玩家, SeedInfo{}, Vector2Int{}, 0, false,
                                        false, true, false, std::vector<EM_Skill>{});
    }
    std::shared_ptr<SO_Role> asset;
};

TEST_F(FormulaTest, NextFactionPlaysARoundAndRaisesTheTurnWhenThePlayerComesBack) {
    Feature_Data data;
    EXPECT_FALSE(data.NextFaction());  // a fresh queue refills: a new turn at the player's faction
    data.CurrentTurnNumber = 1;        // as a way into play sets it
    const std::pair<bool, EM_Faction> expected[] = {{true, EM_Faction::友方},
                                                    {true, EM_Faction::敌人},
                                                    {true, EM_Faction::中立},
                                                    {false, EM_Faction::玩家}};
    for (const auto& [found, faction] : expected) {
        EXPECT_EQ(data.NextFaction(), found);
        EXPECT_EQ(data.CurrentTurnFaction, faction);
    }
    EXPECT_EQ(data.CurrentTurnNumber, 2);
    EXPECT_EQ(data.FactionQueue().size(), 3u);
}

TEST_F(FormulaTest, HealPointAddsTheTruncatedMagicAndAHalf) {
    auto staff = std::make_shared<SO_Item>();
    staff->攻击力 = 10;
    auto healer = Unit(5);
    healer->九维魔力 = 7;
    EXPECT_EQ(Feature_Data::HealPoint(*healer, Item(staff)), 20);  // 10 + T(10.5)
}

TEST_F(FormulaTest, HealExpTiersCapAndMinimum) {
    struct Case {
        int level, exp, magic, lost, want;
    };
    const Case cases[] = {
        {5, 0, 10, 20, 30},    // lost >= 2m: the maximum
        {5, 0, 10, 16, 24},    // 16 >= 1.6 x 10: 0.8
        {5, 0, 10, 15, 18},    // 0.6
        {5, 0, 10, 12, 18},    // 12 >= 1.2 x 10
        {5, 0, 10, 8, 12},     // 0.4 gives 12
        {5, 0, 10, 7, 10},     // 0.1 gives 3, raised to 10
        {5, 0, 10, 0, 10},     // nothing lost: still 10
        {19, 95, 10, 20, 10},  // capped at 5, then the minimum of 10 applies after the cap
        {19, 50, 10, 20, 30}, {20, 0, 10, 20, 0},  // at the maximum level: nothing
    };
    for (const auto& c : cases) {
        auto healer = Unit(c.level, c.exp);
        healer->九维魔力 = c.magic;
        auto target = Unit(1);
        target->九维生命值上限 = 40;
        target->Hp = 40 - c.lost;
        EXPECT_EQ(Feature_Data::HealExp(*healer, *target), c.want)
            << "lost " << c.lost << " level " << c.level;
    }
}

TEST_F(FormulaTest, DuelExpPairsAndLevelGaps) {
    struct Case {
        int myLevel, myExp, otherLevel;
        bool otherDead;
        int damage, want;
    };
    const Case cases[] = {
        {10, 0, 10, false, 5, 11},  // d = 0: 1320 / 1320
        {10, 0, 15, false, 5, 13},  // d = 5: 4080 / 1320 = 3
        {10, 0, 5, false, 5, 10},   // d = -5: 210 / 1320 = 0
        {12, 0, 1, false, 5, 10},   // d = -11: the product is 0
        {14, 0, 1, false, 5, 10},   // d = -13: negative, never below the basic amount
        {10, 0, 10, true, 0, 23},   // a kill: 20 + 3
        {10, 0, 10, false, 0, 2},   // no damage: 1 + 1
        {19, 95, 19, true, 0, 5},   // one level below the maximum: at most what fills the level
        {20, 0, 20, true, 0, 0},
        // The cube wraps in 32 bits: 2010 * 2011 * 2012 reads back as -457209272, so only the basic
        // amount; 1635 * 1636 * 1637 as 83778524 (10 + 63468); a gap of two million with the kill
        // modifier 3 as 573236856 (20 + 434270), with no overflow of a wider product on the way.
        {1, 0, 2001, false, 5, 10},
        {1, 0, 1626, false, 5, 63478},
        {1, 0, 2000001, true, 0, 434290},
    };
    for (const bool meChallenges : {true, false}) {
        for (const auto& c : cases) {
            auto me = Unit(c.myLevel, c.myExp);
            auto other = Unit(c.otherLevel);
            other->ID = 2;
            other->IsDead = c.otherDead;
            Feature_Duel duel;
            duel.challenger = meChallenges ? std::shared_ptr<Role>(me) : other;
            duel.acceptor = meChallenges ? std::shared_ptr<Role>(other) : me;
            // The other side's total is never read for me.
            (meChallenges ? duel.challengerDamage : duel.acceptorDamage) = c.damage;
            (meChallenges ? duel.acceptorDamage : duel.challengerDamage) = 99;
            Global::DUEL = &duel;
            EXPECT_EQ(Feature_Data::DuelExp(*me, *other), c.want)
                << c.myLevel << " vs " << c.otherLevel << (c.otherDead ? " dead" : "")
                << (meChallenges ? " challenging" : " accepting");
            Global::DUEL = nullptr;
        }
    }
}

TEST(TerrainWeight, IntegerDivisionsThenHalfToEven) {
    struct Case {
        int action, recovery, hit, evasion, power, defend, want;
    };
    const Case cases[] = {
        {5, 0, 0, 0, 0, 0, 2},     // 2.5
        {7, 0, 0, 0, 0, 0, 4},     // 3.5
        {-5, 0, 0, 0, 0, 0, -2},   // -2.5
        {1, 9, 19, 19, 0, 0, 4},   // 0.5 + 1 + 1 + 1 = 3.5
        {3, 4, 9, -19, 2, 1, 4},   // 1.5 + 0 + 0 - 1 + 2 + 1 = 3.5
        {0, 10, 20, 30, 1, 1, 9},  // 2 + 2 + 3 + 1 + 1
    };
    for (const auto& c : cases) {
        SO_Tile_Info t;
        t.actionPoint = c.action;
        t.recoveryPoint = c.recovery;
        t.hitRate = c.hit;
        t.evasionRate = c.evasion;
        t.power = c.power;
        t.defend = c.defend;
        EXPECT_EQ(Feature_Data::GetTerrainWeight(t), c.want) << c.action << " " << c.recovery;
    }
}

TEST(ExpAnimeDuration, ATenthPerPointBetweenATenthAndAHalf) {
    const std::pair<int, float> cases[] = {{-3, 0.1f}, {0, 0.1f}, {1, 0.1f},
                                           {3, 0.3f},  {5, 0.5f}, {250, 0.5f}};
    for (const auto& [exp, seconds] : cases)
        EXPECT_FLOAT_EQ(Feature_Data::GetExpAnimeDuration(exp), seconds) << exp;
}

TEST(Display, BattleAttributePointsAndColours) {
    const std::pair<int, const char*> cases[] = {
        {99, "99"}, {100, "∞"}, {-99, "-99"}, {-100, "-∞"}, {0, "0"}};
    engine::Text text;
    for (const auto& [point, shown] : cases) {
        Feature_Data::SetBattleAttributePoint(text, point);
        EXPECT_EQ(text.text, shown);
    }
    Feature_Data::RoleAttributeColor(text, 3);
    EXPECT_TRUE(text.bold);
    EXPECT_FLOAT_EQ(text.color.g, 175 / 255.0f);
    Feature_Data::RoleAttributeColor(text, 0);
    EXPECT_FALSE(text.bold);
    EXPECT_FLOAT_EQ(text.color.r, 1.0f);
}

TEST_F(FormulaTest, WarehouseUseRemovesAWornOutItemUnlessRepairable) {
    Feature_Data data;
    auto kind = std::make_shared<SO_Item_Type>();
    auto asset = std::make_shared<SO_Item>();
    asset->类型 = kind;
    auto item = std::make_shared<Item>(asset);
    item->Durability = 1;
    data.WareHouse = {item};
    data.UseItemInWareHouse(item);
    EXPECT_TRUE(data.WareHouse.empty());
    kind->可修复 = true;
    item->Durability = 1;
    data.WareHouse = {item};
    data.UseItemInWareHouse(item);
    EXPECT_EQ(data.WareHouse.size(), 1u);
    engine::LogCapture capture;
    data.UseItemInWareHouse(item);  // already at 0
    EXPECT_EQ(item->Durability, 0);
    EXPECT_TRUE(capture.Contains("错误, 道具的耐久度在使用前就是 0 了, 理论上不应该出现这种情况!"));
}

TEST(NewSaleItem, NamesJoinedByTheListMarkAndEndedByAFullStop) {
    ContentDatabase::ClearAll();
    DirectoryContentSource source(testing_support::ContentDir());
    ASSERT_TRUE(ContentDatabase::Load(source).issues.empty());
    Feature_Data data;
    data.CurrentLevelID = 1;
    EXPECT_EQ(data.GetNewSaleItem(), "铁剑、铁枪、铁斧、木弓、烈焰之术、治疗之杖、药草、伤药、记忆之书。");
    auto level = SO_Level::DB().At(1);
    level->newItems.resize(2);
    EXPECT_EQ(data.GetNewSaleItem(), "铁剑、铁枪。");
    level->newItems.clear();
    EXPECT_EQ(data.GetNewSaleItem(), "无");
    ContentDatabase::ClearAll();
}

}  // namespace
