// Pins which unit stands on which side for every pair of factions (the one rule of both duel pages),
// and the choice of a side's battle
// animation: the first of the job's list for the side, the range (distance 1 melee, 2 and more
// ranged) and the weapon's item type or item, so a type entry listed first wins over the item's own;
// job 无's set for a unit without a weapon (no error) and, after the error naming job, side, range,
// type and weapon, for a weapon the job has no animation for.
#include <gtest/gtest.h>

#include "DataBase/SO_BattleAnime.h"
#include "DataBase/SO_Job.h"
#include "DuelScreensFixture.h"
#include "UI/Battle/DuelSides.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "engine/core/LogSink.h"

namespace duelscreens_tests {
namespace {

using F = EM_Faction;

TEST(DuelSidesTable, ChallengerSideForEveryFactionPair) {
    // Rows: challenger 玩家, 友方, 敌人, 中立; columns: acceptor in the same order; 'L' left.
    const F factions[] = {F::玩家, F::友方, F::敌人, F::中立};
    const char* table[] = {"LLLL", "LLLL", "RRRR", "RRLL"};
    for (int c = 0; c < 4; ++c)
        for (int a = 0; a < 4; ++a)
            EXPECT_EQ(DuelSides::ChallengerOnLeft(factions[c], factions[a]), table[c][a] == 'L')
                << EnumName(factions[c]) << " against " << EnumName(factions[a]);
}

class SidesAndAnimeTest : public DuelScreensTest {};

TEST_F(SidesAndAnimeTest, AssignPutsThePlayerLeft) {
    duel.challenger = enemy;
    duel.acceptor = hero;
    ASSERT_TRUE(DuelSides::Assign());
    EXPECT_EQ(duel.leftRole, hero);
    EXPECT_EQ(duel.rightRole, enemy);
}

TEST_F(SidesAndAnimeTest, BattleAnimationChoiceAndFallback) {
    auto job = std::make_shared<SO_Job>(*hero->Job);
    job->jobName = "试剑";
    auto anime = [](bool left, bool melee, EM_Item item, EM_ItemType type, const char* hit) {
        SO_BattleAnime a;
        a.isLeft = left;
        a.isMelee = melee;
        a.itemID = item;
        a.itemTypeID = type;
        a.animeHit = hit;
        return a;
    };
    job->battleAnimeList = {anime(true, true, EM_Item::无, EM_ItemType::剑, "type-left-melee"),
                            anime(true, true, EM_Item::铁剑, EM_ItemType::无, "item-left-melee"),
                            anime(true, false, EM_Item::铁剑, EM_ItemType::无, "item-left-ranged"),
                            anime(false, true, EM_Item::无, EM_ItemType::剑, "type-right-melee")};
    hero->Job = job;
    enemy->Job = job;
    duel.leftRole = hero;
    duel.rightRole = enemy;
    // Job 无's first animation of a side and range.
    auto none = [](bool left, bool melee) {
        for (const SO_BattleAnime& a : SO_Job::DB().At(EM_Job::无)->battleAnimeList)
            if (a.isLeft == left && a.isMelee == melee) return a.animeHit;
        return std::string("none");
    };
    struct Case {
        int distance;
        bool left;
        std::shared_ptr<Item> weapon;
        std::string hit;
        bool error;
    };
    auto lance = std::make_shared<Item>(SO_Item::DB().At(EM_Item::铁枪));
    for (const Case& c :
         {Case{1, true, Weapon(4, 0), "type-left-melee", false},
          Case{2, true, Weapon(4, 0), "item-left-ranged", false},
          Case{3, true, Weapon(4, 0), "item-left-ranged", false},
          Case{1, false, Weapon(4, 0), "type-right-melee", false},
          Case{2, false, Weapon(4, 0), none(false, false), true},
          Case{1, true, lance, none(true, true), true}, Case{1, true, nullptr, none(true, true), false}}) {
        duel.distance = c.distance;
        (c.left ? hero : enemy)->DuelWeapon = c.weapon;
        engine::LogCapture log;
        auto chosen = UI_Duel_Controller::GetBattleAnime(c.left);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->animeHit, c.hit) << c.distance << c.left;
        std::vector<std::string> expected;
        if (c.error)
            expected.push_back(std::string("错误, 试剑 职业没有配置 ") + (c.left ? "左侧" : "右侧") + " " +
                               (c.distance < 2 ? "近战" : "远程") + " " +
                               EnumName(c.weapon->database->类型ID) +
                               "类型 武器:" + c.weapon->database->名称 + " 的动画!");
        EXPECT_EQ(Texts(log), expected);
    }
}

}  // namespace
}  // namespace duelscreens_tests
