// Pins 财宝猎手 through the after-duel step: for given draws, luck and level, the item of the steal
// table, the fallback potion (by level) or the money, each with its tip and, for an item, the reward
// windows and the thief's package; the nothing-stolen tip once the table's count is reached or when
// the acceptor's kind has no table (logged, never stopping); no steal by a computer challenger or an
// acceptor holding the skill.
#include <gtest/gtest.h>

#include "DataBase/SO_StealData.h"
#include "Logic/Skills/Skill_财宝猎手.h"
#include "RulesFixture.h"

namespace rules_tests {
namespace {

using Logic::Skill_财宝猎手;

class TreasureHunterTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The soldier's table: once, 50 to 200 money, 药草 up to 300.
        thief = Fighter(EM_Role::齐格菲, EM_Faction::玩家, {1, 1}, {EM_Skill::财宝猎手});  // luck 4
        mark = Fighter(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
    }
    std::vector<std::string> Steal() {
        Compose(thief, mark);
        auto task = duel.DuelAfter();
        std::vector<std::string> seen = CloseEveryWindow(task);
        EXPECT_TRUE(task.IsDone());
        return seen;
    }
    int Count(EM_Item id) const {
        int n = 0;
        for (const auto& item : thief->Items()) n += item->database->id == id;
        return n;
    }
    std::vector<std::string> ItemTips(const std::string& item) const {
        return {Skill_财宝猎手::ITEM_TEXT,
                "<line-height=200%><size=30>" + thief->Name + "\n获得以下物品</size>", "reward: " + item};
    }
    std::shared_ptr<Role> thief, mark;
};

TEST_F(TreasureHunterTest, StealsByTheRollLuckAndLevel) {
    ASSERT_EQ(thief->九维幸运, 4);
    struct Case {
        const char* name;
        std::vector<int> draws;
        int luck, level;
        EM_Item item;  // 无 for money
        int money;
    };
    const Case cases[] = {
        {"the table's item", {304}, 4, 1, EM_Item::药草, 0},  // 300
        {"the potion", {305}, 4, 1, EM_Item::治疗剂, 0},      // 301
        {"the potion at 360", {364}, 4, 1, EM_Item::治疗剂, 0},
        {"the elixir from level 6", {340}, 4, 6, EM_Item::灵药, 0},
        {"money", {365, 120}, 4, 1, EM_Item::无, 120},  // 361
        {"luck 999", {999}, 999, 1, EM_Item::药草, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mark->HadBeStealCount = 0;
        thief->九维幸运 = c.luck;
        data.CurrentLevelID = c.level;
        data.Money = 1000;
        const int before = c.item == EM_Item::无 ? 0 : Count(c.item);
        for (int d : c.draws) random->Push({d});
        const std::vector<std::string> seen = Steal();
        EXPECT_EQ(random->left(), 0u);
        EXPECT_EQ(mark->HadBeStealCount, 1);
        if (c.item == EM_Item::无) {
            EXPECT_EQ(seen, (std::vector<std::string>{"从敌人那里偷到了一点金币 " + std::to_string(c.money) +
                                                      "！"}));
            EXPECT_EQ(data.Money, 1000 + c.money);
        } else {
            EXPECT_EQ(seen, ItemTips(SO_Item::DB().At(c.item)->名称));
            EXPECT_EQ(Count(c.item), before + 1);
            EXPECT_EQ(data.Money, 1000);
        }
    }
}

TEST_F(TreasureHunterTest, MoneyFromAnEmptyRangeIsItsMinimum) {
    const std::shared_ptr<SO_StealData>& table = SO_StealData::DB().At(EM_Role::Soldier_剑士);
    const SO_StealData saved = *table;
    table->stealItemList.clear();
    table->stealMoney = {80, 80};
    random->Push({999});
    data.Money = 0;
    EXPECT_EQ(Steal(), (std::vector<std::string>{"从敌人那里偷到了一点金币 80！"}));
    EXPECT_EQ(data.Money, 80);
    EXPECT_EQ(random->left(), 0u);
    *table = saved;
}

TEST_F(TreasureHunterTest, NothingOnceTheTablesCountIsReached) {
    mark->HadBeStealCount = 1;
    EXPECT_EQ(Steal(), (std::vector<std::string>{Skill_财宝猎手::NOTHING_TEXT}));
    EXPECT_EQ(random->TakeCount(), 0);
    EXPECT_EQ(mark->HadBeStealCount, 1);
}

TEST_F(TreasureHunterTest, NothingFromAKindWithoutATable) {
    auto& tables = const_cast<SO_StealData::Table&>(SO_StealData::DB());
    const std::shared_ptr<SO_StealData> saved = tables.At(EM_Role::Soldier_剑士);
    tables.Remove(EM_Role::Soldier_剑士);
    engine::LogCapture log;
    EXPECT_EQ(Steal(), (std::vector<std::string>{Skill_财宝猎手::NOTHING_TEXT}));
    tables.Add(EM_Role::Soldier_剑士, saved);
    const auto texts = Texts(log);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "角色 " + mark->Name + " (Soldier_剑士) 没有偷窃数据!"),
              texts.end());
    EXPECT_EQ(mark->HadBeStealCount, 0);
}

TEST_F(TreasureHunterTest, OnlyALivingPlayerChallengerSteals) {
    // The soldier challenges and holds the skill; the player unit does not.
    thief->UsableSkills = {};
    mark->UsableSkills = {EM_Skill::财宝猎手};
    Compose(mark, thief);
    auto task = duel.DuelAfter();
    EXPECT_TRUE(CloseEveryWindow(task).empty());
    // The thief as acceptor.
    thief->UsableSkills = {EM_Skill::财宝猎手};
    mark->UsableSkills = {};
    Compose(mark, thief);
    auto second = duel.DuelAfter();
    EXPECT_TRUE(CloseEveryWindow(second).empty());
    EXPECT_EQ(thief->HadBeStealCount + mark->HadBeStealCount, 0);
    EXPECT_EQ(random->TakeCount(), 0);
}

}  // namespace
}  // namespace rules_tests
