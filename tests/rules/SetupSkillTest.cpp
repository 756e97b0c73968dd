// Pins the duel set-up skills as the duel composition fires them: the attack lists of 二连击 and 连舞
// (rolls, awakened holders, a count range whose minimum is not below its maximum, a holder's battles
// only), 必杀's rates with and without a weapon, 亢奋's action points and marked battles, the queue of
// every 先制攻击 / 连击封印 combination, 集中攻击's extra battles, 幻影追击's battles and layers,
// 夹击's surround and pincer, and 女士杀手 / 黑寡妇 against each gender.
#include <gtest/gtest.h>

#include "Logic/Skills/Skill_女士杀手.h"
#include "Logic/Skills/Skill_黑寡妇.h"
#include "RulesFixture.h"

namespace rules_tests {
namespace {

using A = Role::EM_BattleAttribute;

// Composes duels between a hero and a foe without playing them, and checks what the skills did to
// the queue, the attack lists, the fighters' attributes and the trigger flags. A test first sets
// the skill asset's numbers, then the holder's skills and state, and only then calls Compose,
// which applies them. Rows of a table share the same two fighters and the same assets, so each row
// has to set or undo whatever an earlier one changed. The asset numbers are restored by the base
// fixture's TearDown.
class SetupSkillTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Both start without skills and with a sword costing half their action points, so an
        // unaided fighter has two battles.
        hero = Fighter(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
        foe = Fighter(EM_Role::克蕾儿, EM_Faction::敌人, {2, 1});
    }
    // One inner list per battle of the unit, in queue order. The base attack is the leading 100
    // and added attacks follow it, so {100, 60} is a battle with one extra attack at 60.
    std::vector<std::vector<int>> Attacks(const std::shared_ptr<Role>& u) const {
        std::vector<std::vector<int>> out;
        for (const auto& b : BattlesOf(u)) out.push_back(b->attackQualityList);
        return out;
    }
    std::shared_ptr<Role> hero, foe;
};

TEST_F(SetupSkillTest, AttackCountSkillsAddAttacksToTheHoldersBattles) {
    struct Case {
        const char* name;
        EM_Skill skill;
        bool heroAwakened;
        bool foeHolds;
        Modifiers m;
        // Random numbers handed out in order. A 0 makes the skill's roll succeed and a 99 makes it
        // fail.
        std::vector<int> draws;
        std::vector<std::vector<int>> heroAttacks, foeAttacks;
        int drawsUsed;
    };
    // For 连舞 the first two pairs bound the number of extra attacks and the third is their quality.
    // With dance, the draws 0, 2, 99 mean: the first battle succeeds, its count is 2, giving {100,
    // 40, 40}, and the second battle fails without a count draw. An awakened holder draws nothing
    // and gets the maximum of 3. In narrow the minimum 3 exceeds the maximum 2, so the count is
    // the minimum and again costs no draw.
    const Modifiers twice{{60, 1}}, dance{{1, 1}, {3, 1}, {40, 1}}, narrow{{3, 1}, {2, 1}, {40, 1}};
    const Case cases[] = {
        {"二连击 roll",
         EM_Skill::二连击,
         false,
         false,
         twice,
         {0, 99},
         {{100, 60}, {100}},
         {{100}, {100}},
         2},
        {"二连击 awakened",
         EM_Skill::二连击,
         true,
         false,
         twice,
         {},
         {{100, 60}, {100, 60}},
         {{100}, {100}},
         0},
        {"二连击 on the defender",
         EM_Skill::二连击,
         false,
         true,
         twice,
         {0, 0},
         {{100}, {100}},
         {{100, 60}, {100, 60}},
         2},
        {"连舞 roll and count",
         EM_Skill::连舞,
         false,
         false,
         dance,
         {0, 2, 99},
         {{100, 40, 40}, {100}},
         {{100}, {100}},
         3},
        {"连舞 awakened",
         EM_Skill::连舞,
         true,
         false,
         dance,
         {},
         {{100, 40, 40, 40}, {100, 40, 40, 40}},
         {{100}, {100}},
         0},
        {"连舞 empty range",
         EM_Skill::连舞,
         false,
         false,
         narrow,
         {0, 99},
         {{100, 40, 40, 40}, {100}},
         {{100}, {100}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillAsset(c.skill, c.m);
        hero->IsAwakened = c.heroAwakened;
        (c.foeHolds ? foe : hero)->UsableSkills = {c.skill};
        (c.foeHolds ? hero : foe)->UsableSkills = {};
        // Discards the count so far, so that the check after Compose sees only the draws of this
        // composition.
        random->TakeCount();
        random->Push(std::initializer_list<int>{});
        for (int d : c.draws) random->Push({d});
        Compose(hero, foe);
        EXPECT_EQ(random->TakeCount(), c.drawsUsed);
        EXPECT_EQ(Attacks(hero), c.heroAttacks);
        EXPECT_EQ(Attacks(foe), c.foeAttacks);
        // The mark must follow the outcome, not the possession of the skill: a holder's battle
        // whose roll failed stays unmarked, as do the opponent's battles.
        for (const auto& b : duel.battleList) EXPECT_EQ(Marked(*b, c.skill), b->attackQualityList.size() > 1);
    }
}

TEST_F(SetupSkillTest, 必杀RaisesCriticalRatesOnlyWithAWeapon) {
    SkillAsset(EM_Skill::必杀, {{15, 2}, {50, 3}});
    // Baseline without the skill but with the sword. Every row compares with it, so a bonus that
    // piled up from one Compose to the next would fail the later rows.
    Compose(hero, foe);
    const int rate = hero->必杀率, ratio = hero->必杀伤害比例;
    hero->UsableSkills = {EM_Skill::必杀};
    struct Case {
        bool awakened, weapon;
        int rate, ratio;
    };
    // The second number of a pair multiplies the first for an awakened holder: 15 × 2 = 30 for the
    // rate and 50 × 3 = 150 for the damage ratio.
    for (const Case& c : {Case{false, true, 15, 50}, Case{true, true, 30, 150}, Case{false, false, 0, 0}}) {
        hero->IsAwakened = c.awakened;
        hero->DuelWeapon = c.weapon ? SureSword() : nullptr;
        Compose(hero, foe);
        // The baseline rate was taken with the sword in hand, so it can't be compared once the
        // weapon is gone; the ratio can.
        if (c.weapon) EXPECT_EQ(hero->必杀率, rate + c.rate);
        EXPECT_EQ(hero->必杀伤害比例, ratio + c.ratio);
    }
}

TEST_F(SetupSkillTest, 亢奋GivesActionPointsForLostHpAndMarksTheBattlesTheyGain) {
    SkillAsset(EM_Skill::亢奋, {{50, 2}});
    const int ap = hero->九维行动点;  // 6, 20 HP
    // The table below is worked out from 6 action points and 20 HP, so other values would make its
    // rows meaningless.
    ASSERT_EQ(ap, 6);
    ASSERT_EQ(hero->九维生命值上限, 20);
    struct Case {
        int hp;
        bool awakened;
        int apAfter;
        std::vector<bool> marked;
    };
    // In the awakened row the rounding comes before the doubling: ceil(1.5) × 2 = 4 gives 10
    // points, while doubling first would give ceil(3) = 3 and only 9. Battles are the points
    // divided by the cost of 2, rounded down, so 9 points still make 4 battles. Those beyond the
    // usual 3 are the marked ones.
    const Case cases[] = {
        {20, false, 6, {false, false, false}},
        {10, false, 8, {false, false, false, true}},  // ceil(0.5 × 0.5 × 6) = 2
        {11, false, 8, {false, false, false, true}},  // 45 % lost: ceil(1.35) = 2
        {10, true, 10, {false, false, false, true, true}},
        {0, false, 9, {false, false, false, true}},  // ceil(1 × 0.5 × 6) = 3
    };
    // With the fixture's cost of 3, going from 6 to 8 points would gain no battle, since both
    // allow 2; at a cost of 2 it gains one.
    hero->DuelWeapon = SureSword(1, 2);
    hero->UsableSkills = {EM_Skill::亢奋};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        hero->IsAwakened = c.awakened;
        hero->Hp = c.hp;
        // The refresh is what turns lost HP into action points, so it has to follow the changes to
        // HP and awakening and precede Compose.
        hero->RefreshRoleAttribute(hero->Level, true, true, true, true, true);
        EXPECT_EQ(hero->九维行动点, c.apAfter);
        Compose(hero, foe);
        std::vector<bool> marked;
        for (const auto& b : BattlesOf(hero)) marked.push_back(Marked(*b, EM_Skill::亢奋));
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(Feature_Skill::DB.At(EM_Skill::亢奋)->isTriggeredLeft, c.apAfter > ap);
    }
}

// Low HP and the skill are not enough by themselves: Compose relies on what the last attribute
// refresh recorded, so the hero keeps the plain two battles.
TEST_F(SetupSkillTest, 亢奋WithoutARecordedBonusCountsNone) {
    hero->Hp = 5;
    hero->UsableSkills = {EM_Skill::亢奋};  // given after the last refresh: nothing recorded
    Compose(hero, foe);
    EXPECT_EQ(BattlesOf(hero).size(), 2u);
    for (const auto& b : BattlesOf(hero)) EXPECT_FALSE(Marked(*b, EM_Skill::亢奋));
    EXPECT_FALSE(Feature_Skill::DB.At(EM_Skill::亢奋)->isTriggeredLeft);
}

TEST_F(SetupSkillTest, EveryFirstStrikeAndComboSealCombinationOrdersTheQueue) {
    // 12 against 11 agility, one battle of difference: the hero plays runs of 2, the foe of 1.
    Configure([](SO_Config& c) { c.CONTINUOUS_BATTLE_COUNT_DEX = 1; });
    using S = std::vector<EM_Skill>;
    const EM_Skill first = EM_Skill::先制攻击, seal = EM_Skill::连击封印;
    struct Case {
        S heroSkills, foeSkills;
        const char* queue;
        int foeMarked;
    };
    // The challenger opens anyway, so 先制攻击 changes the order only when the foe alone holds it; if
    // both do, the hero still opens. 连击封印 on either side cuts the hero's run of 2 to 1, turning
    // HHFF into HFHF. The foe has one marked battle exactly in the rows where it opens.
    const Case cases[] = {
        {{}, {}, "HHFF", 0},
        {{first}, {}, "HHFF", 0},
        {{}, {first}, "FHHF", 1},
        {{first}, {first}, "HHFF", 0},
        {{seal}, {}, "HFHF", 0},
        {{}, {seal}, "HFHF", 0},
        {{seal}, {first}, "FHFH", 1},
        {{}, {first, seal}, "FHFH", 1},
        {{}, {seal, first}, "FHFH", 1},
        {{first, seal}, {first}, "HFHF", 0},
    };
    for (const Case& c : cases) {
        hero->UsableSkills = c.heroSkills;
        foe->UsableSkills = c.foeSkills;
        Compose(hero, foe);
        std::string queue;
        for (const auto& b : duel.battleList) queue += b->attacker == hero ? "H" : "F";
        EXPECT_EQ(queue, c.queue) << queue;
        int marked = 0;
        for (const auto& b : BattlesOf(foe)) marked += Marked(*b, first);
        EXPECT_EQ(marked, c.foeMarked) << c.queue;
    }
}

TEST_F(SetupSkillTest, AwakenedFirstStrikeAndComboSealRaiseAgilityAndSkillInWar) {
    SkillAsset(EM_Skill::先制攻击, {{5, 1}});
    SkillAsset(EM_Skill::连击封印, {{7, 1}});
    const int agility = hero->九维敏捷, skill = hero->九维技巧;
    hero->UsableSkills = {EM_Skill::先制攻击, EM_Skill::连击封印};
    // These bonuses are part of the attribute refresh, so this test needs no duel. A refresh
    // computes the values anew, which is why the last one, outside war, brings agility back to its
    // starting value.
    auto refresh = [&] { hero->RefreshRoleAttribute(hero->Level, true, true, true, true, true); };
    refresh();
    EXPECT_EQ(hero->九维敏捷, agility);
    hero->IsAwakened = true;
    refresh();
    EXPECT_EQ(hero->九维敏捷, agility + 5);
    EXPECT_EQ(hero->九维技巧, skill + 7);
    data.SetTurnNumberEnterPrepare();
    refresh();
    EXPECT_EQ(hero->九维敏捷, agility);
}

TEST_F(SetupSkillTest, 集中攻击AddsBattlesToAnUnmovedChallenger) {
    struct Case {
        bool challenger, moved, awakened;
        size_t battles;
    };
    // Two battles are the norm. An unmoved challenger gains one, or two when awakened; having
    // moved, or being the acceptor, gains none even though the last holder is awakened.
    const Case cases[] = {
        {true, false, false, 3}, {true, false, true, 4}, {true, true, false, 2}, {false, false, true, 2}};
    for (const Case& c : cases) {
        const std::shared_ptr<Role>& holder = c.challenger ? hero : foe;
        holder->UsableSkills = {EM_Skill::集中攻击};
        holder->IsAwakened = c.awakened;
        // Having moved means that the cell at the start of the turn differs from the current one;
        // {9, 9} is merely some other cell.
        holder->CellPosOnTurnBegin = c.moved ? Vector2Int{9, 9} : holder->CellPosCurrent;
        Compose(hero, foe);
        const auto battles = BattlesOf(holder);
        ASSERT_EQ(battles.size(), c.battles);
        for (size_t i = 0; i < battles.size(); ++i)
            EXPECT_EQ(Marked(*battles[i], EM_Skill::集中攻击), i >= 2);
        // The last row changes the holder to the foe, so the hero must not keep the skill or a
        // false starting cell.
        holder->UsableSkills = {};
        holder->CellPosOnTurnBegin = holder->CellPosCurrent;
    }
}

TEST_F(SetupSkillTest, 幻影追击AddsABattlePerRunOfConsecutiveBattles) {
    // 12 against 11 agility: a run of 2 against the foe; with 6 battles (a cost of 1) the run is 2.
    Configure([](SO_Config& c) { c.CONTINUOUS_BATTLE_COUNT_DEX = 1; });
    hero->DuelWeapon = SureSword(1, 3);
    hero->UsableSkills = {EM_Skill::幻影追击};
    struct Case {
        int perBattle;
        bool awakened;
        size_t battles;
        EM_Bonus kind;
        int layers;
    };
    // The hero's run of 2 divided by perBattle, rounded down, gives the layers: 2, 1 and, for 3,
    // none. Each layer adds one battle, or two when awakened, hence 2 + 2 × 2 = 6. A perBattle of
    // 0 adds nothing. The expected 0 layers differ from the -1 that LayersOf returns when the unit
    // has no such bonus.
    const Case cases[] = {{1, false, 4, EM_Bonus::幻影追击, 2},
                          {2, false, 3, EM_Bonus::幻影追击, 1},
                          {1, true, 6, EM_Bonus::幻影追击_觉醒, 2},
                          {3, false, 2, EM_Bonus::幻影追击, 0},
                          {0, false, 2, EM_Bonus::幻影追击, 0}};
    for (const Case& c : cases) {
        // Saves the asset again for every row; TearDown puts the copies back newest first, so the
        // oldest one, with the content's numbers, wins.
        SkillAsset(EM_Skill::幻影追击, {{c.perBattle, 1}});
        hero->IsAwakened = c.awakened;
        Compose(hero, foe);
        EXPECT_EQ(duel.duelChallenger->continuousBattleCount, 2);
        const auto battles = BattlesOf(hero);
        ASSERT_EQ(battles.size(), c.battles) << c.perBattle;
        for (size_t i = 0; i < battles.size(); ++i)
            EXPECT_EQ(Marked(*battles[i], EM_Skill::幻影追击), i >= 2);
        EXPECT_EQ(LayersOf(*hero, c.kind, hero), c.layers);
    }
}

TEST_F(SetupSkillTest, 夹击GivesTheSurroundOrElseThePincer) {
    // The first two pairs are the pincer's attack and hit, the other three the surround's attack,
    // hit and critical rate.
    SkillAsset(EM_Skill::夹击, {{3, 2}, {10, 2}, {5, 2}, {15, 2}, {10, 2}});
    // The foe at (5, 5), the hero below it.
    foe->CellPosCurrent = {5, 5};
    hero->CellPosCurrent = {5, 4};
    Compose(hero, foe);
    const int attack = hero->物理攻击力, magic = hero->魔法攻击力, hit = hero->命中率,
              critical = hero->必杀率;
    hero->UsableSkills = {EM_Skill::夹击};
    struct Case {
        const char* name;
        std::vector<Vector2Int> friends;
        int distance;
        bool weapon, awakened;
        int attack, hit, critical;
    };
    // A pincer needs a friend opposite the hero, at (5, 6); a surround needs all four sides taken.
    // The surround replaces the pincer instead of adding to it: attack rises by 5, not by 3 + 5.
    // Friends on the left and right alone give neither.
    const Case cases[] = {
        {"alone", {}, 1, true, false, 0, 0, 0},
        {"pincer", {{5, 6}}, 1, true, false, 3, 10, 0},
        {"pincer awakened", {{5, 6}}, 1, true, true, 6, 20, 0},
        {"surround", {{5, 6}, {4, 5}, {6, 5}}, 1, true, false, 5, 15, 10},
        {"three sides", {{4, 5}, {6, 5}}, 1, true, false, 0, 0, 0},
        {"at range", {{5, 6}, {4, 5}, {6, 5}}, 2, true, false, 0, 0, 0},
        {"without a weapon", {{5, 6}}, 1, false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Role>> friends;
        EM_Role ids[] = {EM_Role::霍克, EM_Role::里奥, EM_Role::艾莉};
        for (size_t i = 0; i < c.friends.size(); ++i)
            friends.push_back(Fighter(ids[i], EM_Faction::玩家, c.friends[i]));
        hero->IsAwakened = c.awakened;
        hero->DuelWeapon = c.weapon ? SureSword() : nullptr;
        Compose(hero, foe, c.distance);
        // The baseline includes the sword, so without a weapon only the trigger flag below can be
        // checked.
        if (c.weapon) {
            EXPECT_EQ(hero->物理攻击力, attack + c.attack);
            EXPECT_EQ(hero->魔法攻击力, magic + c.attack);
            EXPECT_EQ(hero->命中率, hit + c.hit);
            EXPECT_EQ(hero->必杀率, critical + c.critical);
        }
        EXPECT_EQ(Feature_Skill::DB.At(EM_Skill::夹击)->isTriggeredLeft, c.attack != 0);
        // Friends left standing would count in the next row: the one at (5, 6) would turn "three
        // sides" into a surround.
        for (const auto& f : friends) roles.DisappearForever(f->ID, false);
    }
}

TEST_F(SetupSkillTest, LadyKillerAndBlackWidowAgainstEachGender) {
    SkillAsset(EM_Skill::女士杀手, {{5, 2}, {10, 2}});
    SkillAsset(EM_Skill::黑寡妇, {{4, 3}, {8, 3}});
    auto man = foe;  // an enemy soldier
    auto woman = Fighter(EM_Role::克蕾儿, EM_Faction::玩家, {2, 2});
    // The rows choose their target by gender, so both are confirmed before the table is used.
    ASSERT_EQ(man->Gender, EM_Gender::男性);
    ASSERT_EQ(woman->Gender, EM_Gender::女性);
    struct Case {
        EM_Skill skill;
        bool againstWoman, awakened;
        int attack, hit;
    };
    // Attack and hit come from the first two pairs, multiplied when awakened: 5 × 2 and 10 × 2 for
    // 女士杀手, 4 × 3 and 8 × 3 for 黑寡妇. The wrong gender gives nothing.
    const Case cases[] = {{EM_Skill::女士杀手, true, false, 5, 10}, {EM_Skill::女士杀手, true, true, 10, 20},
                          {EM_Skill::女士杀手, false, false, 0, 0}, {EM_Skill::黑寡妇, false, false, 4, 8},
                          {EM_Skill::黑寡妇, false, true, 12, 24},  {EM_Skill::黑寡妇, true, false, 0, 0}};
    for (const Case& c : cases) {
        const std::shared_ptr<Role>& target = c.againstWoman ? woman : man;
        // The baseline is taken anew in every row, against the same target and with the same
        // awakening, so the difference after the second Compose comes from the skill alone.
        hero->UsableSkills = {};
        hero->IsAwakened = c.awakened;
        Compose(hero, target);
        const int attack = hero->物理攻击力, magic = hero->魔法攻击力, hit = hero->命中率;
        hero->UsableSkills = {c.skill};
        Compose(hero, target);
        EXPECT_EQ(hero->物理攻击力, attack + c.attack);
        EXPECT_EQ(hero->魔法攻击力, magic + c.attack);
        EXPECT_EQ(hero->命中率, hit + c.hit);
        EXPECT_EQ(Feature_Skill::DB.At(c.skill)->isTriggeredLeft, c.attack != 0);
    }
    const auto& lady = *Feature_Skill::DB.At(EM_Skill::女士杀手);
    const auto& widow = *Feature_Skill::DB.At(EM_Skill::黑寡妇);
    EXPECT_TRUE(lady.IsCounter(woman));
    EXPECT_FALSE(lady.IsCounter(man));
    EXPECT_FALSE(widow.IsCounter(woman));
    EXPECT_TRUE(widow.IsCounter(man));
}

}  // namespace
}  // namespace rules_tests
