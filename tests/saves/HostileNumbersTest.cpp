// Pins the ranges in which a loaded unit and the loaded progress take their numbers: a table of
// hand-edited save records (level far above MAX_LEVEL or below 1, experience, each seed counter at
// the 32-bit extremes, HP, item durability, drop counts, the stolen count, the age), each made into a
// unit as a load does, with the clamped value it must have and the warning that names it; a unit at
// the extremes computes its attributes without overflow (the sanitized build checks that); a level
// file's placement at a huge level is taken at MAX_LEVEL; money, memory books and the warehouse of a
// camp save are clamped as they are restored.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "Data/Save/LoadLimits.h"
#include "SaveFixture.h"

namespace saves_tests {
namespace {

class HostileNumbersTest : public SaveTest {
protected:
    std::shared_ptr<Role> Made(const SaveRole& record) { return roles.NewRole(record, true); }
};

TEST_F(HostileNumbersTest, EveryNumberOfAUnitRecordIsTakenInRange) {
    const int maxLevel = SO_Config::CONFIG->MAX_LEVEL;
    ASSERT_EQ(maxLevel, 40);
    const int swordUses = SO_Item::DB().At(EM_Item::铁剑)->耐久值;
    struct Case {
        const char* what;
        std::function<void(SaveRole&)> spoil;
        std::function<int(const Role&)> read;
        int expected;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"huge level", [](SaveRole& r) { r.level = INT_MAX; }, [](const Role& u) { return u.Level; }, maxLevel,
         "存档中的角色 齐格菲 的等级 2147483647 超出范围 1..40, 按 40 读取"},
        {"level 0", [](SaveRole& r) { r.level = 0; }, [](const Role& u) { return u.Level; }, 1,
         "存档中的角色 齐格菲 的等级 0 超出范围 1..40, 按 1 读取"},
        {"lowest level", [](SaveRole& r) { r.level = INT_MIN; }, [](const Role& u) { return u.Level; }, 1,
         "的等级 -2147483648 超出范围"},
        {"negative experience", [](SaveRole& r) { r.exp = -7; }, [](const Role& u) { return u.Exp; }, 0,
         "存档中的角色 齐格菲 的经验值 -7 超出范围 0..99, 按 0 读取"},
        {"huge experience", [](SaveRole& r) { r.exp = INT_MAX; }, [](const Role& u) { return u.Exp; }, 99,
         "的经验值 2147483647 超出范围"},
        {"lowest strength seeds", [](SaveRole& r) { r.seedInfo.力量种子使用情况 = INT_MIN; },
         [](const Role& u) { return u.SeedInfo().力量种子使用情况; }, -LoadLimits::MAX_SEED_COUNT,
         "存档中的角色 齐格菲 的力量种子使用情况 -2147483648 超出范围 -999..999, 按 -999 读取"},
        {"highest life seeds", [](SaveRole& r) { r.seedInfo.生命种子使用情况 = INT_MAX; },
         [](const Role& u) { return u.SeedInfo().生命种子使用情况; }, LoadLimits::MAX_SEED_COUNT,
         "的生命种子使用情况 2147483647 超出范围"},
        {"lowest luck seeds", [](SaveRole& r) { r.seedInfo.幸运种子使用情况 = INT_MIN; },
         [](const Role& u) { return u.SeedInfo().幸运种子使用情况; }, -LoadLimits::MAX_SEED_COUNT,
         "的幸运种子使用情况 -2147483648 超出范围"},
        {"huge HP", [](SaveRole& r) { r.hp = INT_MAX; }, [](const Role& u) { return u.Hp - u.九维生命值上限; }, 0,
         "存档中的角色 齐格菲 的生命值 2147483647 超出范围 0.."},
        {"negative HP", [](SaveRole& r) { r.hp = -3; }, [](const Role& u) { return u.Hp + 10 * u.IsDead; }, 10,
         "的生命值 -3 超出范围"},
        {"huge durability", [](SaveRole& r) { r.package[0].durability = INT_MAX; },
         [](const Role& u) { return u.Items()[0]->Durability; }, swordUses,
         "存档中的角色 齐格菲 的道具 铁剑 的耐久值 2147483647 超出范围 0..40, 按 40 读取"},
        {"negative durability", [](SaveRole& r) { r.package[0].durability = -1; },
         [](const Role& u) { return u.Items()[0]->Durability; }, 0, "的道具 铁剑 的耐久值 -1 超出范围"},
        {"huge drop count", [](SaveRole& r) { r.drops = {{EM_Item::铁剑, INT_MAX}}; },
         [](const Role& u) { return u.Drops[0].count; }, LoadLimits::MAX_DROP_COUNT,
         "存档中的角色 齐格菲 的掉落数量 2147483647 超出范围 0..99, 按 99 读取"},
        {"negative drop count", [](SaveRole& r) { r.drops = {{EM_Item::铁剑, -4}}; },
         [](const Role& u) { return u.Drops[0].count; }, 0, "的掉落数量 -4 超出范围"},
        {"negative stolen count", [](SaveRole& r) { r.hadBeStealCount = INT_MIN; },
         [](const Role& u) { return u.HadBeStealCount; }, 0, "的被偷次数 -2147483648 超出范围"},
        {"huge age", [](SaveRole& r) { r.age = INT_MAX; }, [](const Role& u) { return u.Age; }, LoadLimits::MAX_AGE,
         "的年龄 2147483647 超出范围"},
    };
    Progress(1, 2);
    for (const Case& c : cases) {
        SaveRole record = Party()[0];
        c.spoil(record);
        engine::LogCapture log;
        std::shared_ptr<Role> unit = Made(record);
        EXPECT_EQ(c.read(*unit), c.expected) << c.what;
        EXPECT_TRUE(log.Contains(c.warning)) << c.what;
        roles.Clear();
    }
}

// Every counter at both extremes at once, at the highest level: the attributes are those of the
// clamped counters, each sum and product inside 32 bits.
TEST_F(HostileNumbersTest, AUnitAtTheExtremesComputesItsAttributes) {
    Progress(1, 2);
    auto counters = [](SeedInfo& s) {
        return std::vector<int32_t*>{&s.生命种子使用情况, &s.行动力种子使用情况, &s.力量种子使用情况,
                                     &s.魔力种子使用情况, &s.技巧种子使用情况, &s.敏捷种子使用情况,
                                     &s.幸运种子使用情况, &s.物理抗性种子使用情况, &s.魔法抗性种子使用情况};
    };
    for (int extreme : {INT_MIN, INT_MAX}) {
        SaveRole record = Party()[0];
        record.level = extreme;
        for (int32_t* c : counters(record.seedInfo)) *c = extreme;
        std::shared_ptr<Role> unit = Made(record);
        SaveRole inRange = Party()[0];
        inRange.level = extreme > 0 ? SO_Config::CONFIG->MAX_LEVEL : 1;
        for (int32_t* c : counters(inRange.seedInfo))
            *c = extreme > 0 ? LoadLimits::MAX_SEED_COUNT : -LoadLimits::MAX_SEED_COUNT;
        std::shared_ptr<Role> expected = Made(inRange);
        EXPECT_EQ(unit->SeedInfo(), expected->SeedInfo());
        EXPECT_EQ(unit->九维生命值上限, expected->九维生命值上限) << extreme;
        EXPECT_EQ(unit->九维力量, expected->九维力量) << extreme;
        EXPECT_EQ(unit->九维幸运, expected->九维幸运) << extreme;
        EXPECT_EQ(unit->SeedInfo().Count(), 9 * expected->SeedInfo().生命种子使用情况);
        roles.Clear();
    }
}

TEST_F(HostileNumbersTest, ALevelFilePlacementIsTakenInRange) {
    Progress(1, 1);
    engine::LogCapture log;
    SO_OriginRole origin = Soldier(EM_Role::Soldier_剑士, EM_Faction::敌人, "hostile", INT_MAX);
    origin.dropItems = {Reward{SO_Item::DB().At(EM_Item::铁剑), INT_MAX}};
    std::shared_ptr<Role> unit = roles.NewRole(origin, {3, 3}, true);
    EXPECT_EQ(unit->Level, SO_Config::CONFIG->MAX_LEVEL);
    EXPECT_EQ(unit->Drops[0].count, LoadLimits::MAX_DROP_COUNT);
    EXPECT_EQ(unit->Hp, unit->九维生命值上限);
    EXPECT_TRUE(log.Contains("关卡中的角色 士兵 的等级 2147483647 超出范围 1..40, 按 40 读取"));
    EXPECT_EQ(origin.level, INT_MAX);  // the asset itself is left as authored
}

TEST_F(HostileNumbersTest, TheProgressOfACampSaveIsTakenInRange) {
    struct Case {
        int money, books, durability;
        int expectedMoney, expectedBooks, expectedDurability;
    };
    for (const Case c : {Case{-1, INT_MIN, -9, 0, 0, 0},
                         Case{INT_MAX, INT_MAX, INT_MAX, LoadLimits::MAX_AMOUNT, LoadLimits::MAX_AMOUNT, 40},
                         Case{1234, 3, 17, 1234, 3, 17}}) {
        Save s;
        s.version = SO_Config::CONFIG->APP_VERSION;
        s.levelID = 1;
        s.money = c.money;
        s.saveBook = c.books;
        s.wareHouse = {{c.durability, EM_Item::铁剑}};
        s.roles = Party();
        data.EnterPrepareBySave(s);
        EXPECT_EQ(data.Money, c.expectedMoney) << c.money;
        EXPECT_EQ(data.SaveBook, c.expectedBooks) << c.books;
        ASSERT_EQ(data.WareHouse.size(), 1u);
        EXPECT_EQ(data.WareHouse[0]->Durability, c.expectedDurability) << c.durability;
        // Money at its bound plus the most a sale brings stays in 32 bits.
        EXPECT_LE(int64_t(data.Money) + LoadLimits::MAX_AMOUNT, int64_t(INT_MAX));
        roles.Clear();
    }
}

}  // namespace
}  // namespace saves_tests
