// Pins the attribute pipeline of the unit record: origin plus growth truncated in single precision
// (values a 64-bit product would get wrong), seeds times the seed's power, the job's modifier, the
// permanent moments fired straight at the unit's own skill and bonus rules only in war (常驻增益
// before 常驻光环, skills before bonuses), the terrain's action points only in war, a repeated
// refresh giving the same values, the attribute modifier's out-of-range refusal, the usable-skill list,
// the HP operations (huge heals and losses stop at the ends instead of wrapping) and the idle and end
// marks.
#include <gtest/gtest.h>

#include <climits>

#include "UnitFixture.h"
#include "engine/core/LogSink.h"

namespace unit_tests {
namespace {

// Filled by the rule classes below. It outlives a single test, so SetUp clears it.
std::vector<std::string> g_moments;

// A skill rule with two moments. Only the first changes an attribute, so the trace shows the order
// of the calls while the +3 shows their effect.
class Skill_Test亢奋 : public Logic::Skill {
public:
    Skill_Test亢奋() {
        Trigger.Register(EM_TriggerTime::常驻增益, this, &Skill_Test亢奋::Boost);
        Trigger.Register(EM_TriggerTime::常驻光环, this, &Skill_Test亢奋::Aura);
    }
    // The ID ties this rule to the skill asset that the test puts into the job's list.
    EM_Skill ID() const override { return EM_Skill::亢奋; }
    void Boost(std::shared_ptr<Role> r) {
        g_moments.push_back("skill 常驻增益 " + r->Name);
        r->ModifierRoleAttribute(EM_RoleAttribute::力量, 3);
    }
    void Aura(std::shared_ptr<Role> r) { g_moments.push_back("skill 常驻光环 " + r->Name); }
};

// The bonus counterpart, with a negative change to another attribute, so that its effect cannot be
// confused with the skill's.
class Bonus_Test眩晕 : public Logic::Bonus {
public:
    Bonus_Test眩晕() { Trigger.Register(EM_TriggerTime::常驻增益, this, &Bonus_Test眩晕::Boost); }
    EM_Bonus ID() const override { return EM_Bonus::眩晕; }
    void Boost(std::shared_ptr<Role> r) {
        g_moments.push_back("bonus 常驻增益 " + r->Name);
        r->ModifierRoleAttribute(EM_RoleAttribute::敏捷, -2);
    }
};

class AttributeTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        g_moments.clear();
        // Rates are per level. They are picked so that the products lie on or near whole numbers,
        // where truncation and float rounding decide the result.
        role->growType.血量成长率 = 0.7f;
        role->growType.力量成长率 = 0.45f;
        role->growType.技巧成长率 = 0.35f;
        role->growType.魔力成长率 = -0.15f;
        role->growType.幸运成长率 = 0.05f;
        // The last number is what one used seed adds: 2 strength or 3 maximum HP.
        AddItemAsset({EM_Item::力量种子, seed, 1, 2});
        AddItemAsset({EM_Item::生命种子, seed, 1, 3});
    }
};

TEST_F(AttributeTest, GrowthIsTruncatedInSinglePrecision) {
    struct Case {
        int level;
        int hp, strength, skill, magic, luck;
    };
    // 0.7f*10, 0.45f*20 and 0.35f*20 round to whole floats (7, 9, 7) where doubles stay below them;
    // -0.15f*10 = -1.5 truncates toward zero.
    const Case cases[] = {
        {0, 20, 5, 7, 1, 3},
        {10, 27, 9, 10, 0, 3},
        {20, 34, 14, 14, -2, 4},
    };
    auto p = MakePlayer(1);
    p->InitRole(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The level is passed in, so one unit serves the whole table. Each refresh starts over
        // from the origin values, or the second row would build on the first.
        p->RefreshRoleAttribute(c.level, false, false, false, false, false);
        // At level 10: HP 20 + 7 = 27, strength 5 + 4 (from 4.5) = 9, skill 7 + 3 (from 3.5) = 10,
        // magic 1 - 1 = 0, luck 3 + 0 (from 0.5) = 3.
        EXPECT_EQ(p->九维生命值上限, c.hp);
        EXPECT_EQ(p->九维力量, c.strength);
        EXPECT_EQ(p->九维技巧, c.skill);
        // Not held at zero: at level 20 the growth is -3 and magic becomes 1 - 3 = -2.
        EXPECT_EQ(p->九维魔力, c.magic);
        EXPECT_EQ(p->九维幸运, c.luck);
        EXPECT_EQ(p->九维行动点, 5);
    }
    // The 64-bit products of the same stored rates would give one less.
    EXPECT_EQ(static_cast<int>(static_cast<double>(0.7f) * 10), 6);
    // 0.45f is stored slightly below 0.45, so the wide product is about 8.9999998 and truncates to
    // 8. The float product rounds to 9 first. Widening the type in the growth formula would
    // therefore shift attributes by one.
    EXPECT_EQ(static_cast<int>(static_cast<double>(0.45f) * 20), 8);
}

TEST_F(AttributeTest, SeedsAndJobAddToThePlainValuesOnly) {
    // Adds 2 to maximum HP, 1 to strength and 1 to the action points, as the sums below show.
    job->roleAttributeModifier = RoleAttribute{2, 1, 1, 0, 0, 0, 0, 0, 0};
    SeedInfo seeds;
    seeds.力量种子使用情况 = 3;
    seeds.生命种子使用情况 = 1;
    auto p = MakePlayer(1, 20, EM_Gender::男性, nullptr, false, {0, 0}, seeds);
    p->InitRole(false);
    // Origin 5, growth 9 at level 20, three seeds of 2 each and 1 from the job make 21.
    EXPECT_EQ(p->九维力量, 5 + 9 + 3 * 2 + 1);
    EXPECT_EQ(p->九维生命值上限, 20 + 14 + 3 + 2);
    EXPECT_EQ(p->九维行动点, 6);
    // Seeds and job go into the value itself. The 加成 fields stay 0 because they record just what
    // skills, bonuses and terrain change.
    EXPECT_EQ(p->九维力量加成, 0);
    EXPECT_EQ(p->九维生命值上限加成, 0);
    // With these flags the seeds are left out: 5 + 9 + 1 = 15, which is the earlier 21 without the
    // 6 from seeds.
    p->RefreshRoleAttribute(20, false, true, false, false, false);
    EXPECT_EQ(p->九维力量, 15);
}

TEST_F(AttributeTest, SkillBonusAndTerrainApplyOnlyInWar) {
    Feature_Skill::RegisterLogic<Skill_Test亢奋>();
    Feature_Bonus::RegisterLogic<Bonus_Test眩晕>();
    job->skillList = {SkillAsset(EM_Skill::亢奋)};
    auto fort = std::make_shared<SO_Tile_Info>();
    fort->actionPoint = 2;
    fort->recoveryPoint = 5;
    map.SetTerrainInfo({0, 0}, fort);

    auto p = MakePlayer(1, 10);
    p->InitRole(false);
    p->AddBonus(EM_Bonus::眩晕, std::make_shared<Bonus>(EM_Bonus::眩晕, p, 1));
    engine::LogCapture log;  // the map view is missing: UpdateTerrainAttribute reports it in war
    p->UpdateTerrainAttribute();
    // The tile's modifier is stored on the unit even in the camp; whether it counts is decided by
    // the refresh, as the unchanged 5 action points below show.
    EXPECT_EQ(p->地形行动点修正, 2);

    // In the camp: no rule is asked, the terrain does not count.
    EXPECT_TRUE(g_moments.empty());
    EXPECT_EQ(p->九维力量, 9);
    EXPECT_EQ(p->九维敏捷, 6);
    EXPECT_EQ(p->九维行动点, 5);

    // Entering the map is what makes it war. The attributes do not change by this call, so a
    // refresh has to follow.
    data.SetTurnNumberEnterMap();
    p->RefreshRoleAttribute(10, true, true, true, true, true);
    // The bonus rule registered no 常驻光环, so there is no fourth line.
    EXPECT_EQ(g_moments, (std::vector<std::string>{"skill 常驻增益 单位1", "skill 常驻光环 单位1",
                                                   "bonus 常驻增益 单位1"}));
    // The camp values plus the modifiers: 9 + 3 = 12 strength, 6 - 2 = 4 agility, 5 + 2 = 7 action
    // points. The 加成 fields hold the differences alone.
    EXPECT_EQ(p->九维力量, 12);
    EXPECT_EQ(p->九维力量加成, 3);
    EXPECT_EQ(p->九维敏捷, 4);
    EXPECT_EQ(p->九维敏捷加成, -2);
    EXPECT_EQ(p->九维行动点, 7);
    EXPECT_EQ(p->九维行动点加成, 2);

    // Run again: the same values, nothing accumulated.
    p->RefreshRoleAttribute(10, true, true, true, true, true);
    // A refresh that kept the old modifiers would give 15 strength and 9 action points here.
    EXPECT_EQ(p->九维力量, 12);
    EXPECT_EQ(p->九维力量加成, 3);
    EXPECT_EQ(p->九维行动点, 7);
    EXPECT_EQ(p->九维行动点加成, 2);

    // Back in the camp the values drop the modifiers again.
    data.SetTurnNumberEnterPrepare();
    p->RefreshRoleAttribute(10, true, true, true, true, true);
    EXPECT_EQ(p->九维力量, 9);
    EXPECT_EQ(p->九维行动点加成, 0);
}

TEST_F(AttributeTest, AJobThatIgnoresTerrainStillRecordsTheTile) {
    job->isIgnoreTerrainAttribute = true;
    auto forest = std::make_shared<SO_Tile_Info>();
    forest->actionPoint = -1;
    forest->power = 2;
    forest->defend = 3;
    forest->hitRate = 10;
    forest->evasionRate = 20;
    map.SetTerrainInfo({2, 3}, forest);
    auto p = MakePlayer(1, 1, EM_Gender::男性, nullptr, false, {2, 3});
    p->InitRole(false);
    p->UpdateTerrainAttribute();
    EXPECT_EQ(p->CurrentTileInfo, forest);
    // The bitwise or is 0 only if each of the five values is 0, so a single check covers them,
    // including the tile's negative action points.
    EXPECT_EQ(
        p->地形行动点修正 | p->地形攻击力修正 | p->地形防御力修正 | p->地形命中率修正 | p->地形闪避率修正, 0);
    job->isIgnoreTerrainAttribute = false;
    // The job's flag is read at each update, so clearing it has no effect until the tile is
    // evaluated again.
    p->UpdateTerrainAttribute();
    EXPECT_EQ(p->地形闪避率修正, 20);
    p->ClearTerrainAttribute();
    EXPECT_EQ(p->地形闪避率修正, 0);
    // Clearing resets the modifiers but leaves the tile reference, so a non-null CurrentTileInfo
    // does not mean that modifiers are in force.
    EXPECT_EQ(p->CurrentTileInfo, forest);
}

TEST_F(AttributeTest, ModifierRoleAttributeChangesValueAndBonusAndRefusesOtherTypes) {
    auto p = Ready(MakePlayer(1));
    p->ModifierRoleAttribute(EM_RoleAttribute::幸运, 4);
    EXPECT_EQ(p->九维幸运, 7);
    EXPECT_EQ(p->九维幸运加成, 4);
    // A zero change leaves the bonus at 4; changes add up and do not replace one another.
    p->ModifierRoleAttribute(EM_RoleAttribute::幸运, 0);
    EXPECT_EQ(p->九维幸运加成, 4);
    // A change of 0 does nothing, before the type is looked at.
    EXPECT_NO_THROW(p->ModifierRoleAttribute(static_cast<EM_RoleAttribute>(12), 0));
    // Caught by hand because the message is checked too, not just the type. FAIL covers the case
    // that nothing is raised.
    try {
        p->ModifierRoleAttribute(static_cast<EM_RoleAttribute>(9), 1);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "type");
    }
}

TEST_F(AttributeTest, UsableSkillsListEachSkillOnceJobFirst) {
    job->skillList = {SkillAsset(EM_Skill::必杀), SkillAsset(EM_Skill::连舞)};
    // A copy, so the skill list is set without touching the role asset shared by the fixture.
    auto own = std::make_shared<SO_Role>(*role);
    own->skillList = {SkillAsset(EM_Skill::连舞), SkillAsset(EM_Skill::格挡)};
    auto p = std::make_shared<Player>(true, false, 1, 20, "克蕾儿", EM_Gender::女性, own, nullptr, false, "",
                                      0, 1, EM_Faction::玩家, SeedInfo{}, Vector2Int{}, 0, false, false, true,
                                      false, std::vector<EM_Skill>{EM_Skill::二连击, EM_Skill::必杀});
    p->InitRole(false);
    // The job gives 必杀 and 连舞. The role's 连舞 is skipped as a repeat and 格挡 is added; of the skills
    // passed to the constructor 二连击 is added and the second 必杀 skipped.
    EXPECT_EQ(p->UsableSkills,
              (std::vector<EM_Skill>{EM_Skill::必杀, EM_Skill::连舞, EM_Skill::格挡, EM_Skill::二连击}));
    EXPECT_EQ(p->Icon, "icon_f");
    EXPECT_EQ(p->Portrait, "portrait_f");
    // InitRole(false) works out the attributes but does not fill up HP, so a unit used straight
    // after it starts at 0.
    EXPECT_EQ(p->Hp, 0);
}

TEST_F(AttributeTest, HpOperationsClampAndMarkDeath) {
    auto p = Ready(MakePlayer(1, 10));
    // The level 10 maximum: 20 + 7.
    ASSERT_EQ(p->Hp, 27);
    p->UpdateHp(-10, false);
    EXPECT_EQ(p->Hp, 17);
    // 17 + 100 is cut to the maximum of 27, and the loss of 1000 below stops at 0 and marks the
    // death.
    p->UpdateHp(100, true);
    EXPECT_EQ(p->Hp, 27);
    p->UpdateHp(-1000, true);
    EXPECT_EQ(p->Hp, 0);
    EXPECT_TRUE(p->IsDead);
    // Brings a dead unit back: HP rises to the maximum and the death mark goes.
    p->UpdateHpSpecial(500, false);
    EXPECT_EQ(p->Hp, 27);
    EXPECT_FALSE(p->IsDead);
    // The unit has 27 HP here, yet -3 leaves it dead. A negative amount in this call kills
    // whatever its size, unlike a loss through UpdateHp.
    p->UpdateHpSpecial(-3, false);
    EXPECT_TRUE(p->IsDead);
    // Filling HP to the maximum also takes the death mark away.
    p->UpdateHpMax(false);
    EXPECT_FALSE(p->IsDead);
}

TEST_F(AttributeTest, TerrainHealsOnlyTheUnitOfTheFactionWhoseTurnItIs) {
    auto spring = std::make_shared<SO_Tile_Info>();
    spring->recoveryPoint = 5;
    map.SetTerrainInfo({0, 0}, spring);
    auto p = Ready(MakePlayer(1, 10));
    engine::LogCapture log;
    p->UpdateTerrainAttribute();
    p->UpdateHp(-20, false);
    data.CurrentTurnFaction = EM_Faction::敌人;
    // HP stands at 27 - 20 = 7 and stays there, because it is the other faction's turn.
    p->TriggerTerrainBuff();
    EXPECT_EQ(p->Hp, 7);
    data.CurrentTurnFaction = EM_Faction::玩家;
    p->TriggerTerrainBuff();
    // 7 + 5 from the tile.
    EXPECT_EQ(p->Hp, 12);
    p->UpdateHp(13, false);
    // 12 + 13 = 25, and the tile's 5 would make 30, so the heal stops at 27.
    p->TriggerTerrainBuff();
    EXPECT_EQ(p->Hp, 27);
}

TEST_F(AttributeTest, IdleAndEndMarksLogARepeat) {
    auto p = Ready(MakePlayer(1));
    engine::LogCapture log;
    p->SetIdleState({1, 2});
    EXPECT_TRUE(p->IsActive);
    EXPECT_TRUE(log.Texts().empty());
    // A repeated idle mark is logged but still carried out: the turn's starting cell moves to (1,
    // 3).
    p->SetIdleState({1, 3});
    EXPECT_TRUE(log.Contains(
        "角色 单位1 在被设置为 Idle 状态前就已经是 Idle 状态了, 理论上只有剧情演出时才会出现这种情况, "
        "如果不是请检查逻辑!"));
    EXPECT_EQ(p->CellPosOnTurnBegin, (Vector2Int{1, 3}));
    p->SetEndState({4, 4});
    // The repeat is logged, yet the current cell still follows the second call to (5, 5).
    p->SetEndState({5, 5});
    EXPECT_TRUE(
        log.Contains("角色在被设置为 End 状态前就已经是 End 状态了, 理论上不该出现这种情况, 请检查逻辑!"));
    EXPECT_FALSE(p->IsActive);
    EXPECT_EQ(p->CellPosCurrent, (Vector2Int{5, 5}));
    p->SetWait();
    EXPECT_FALSE(p->IsControllable());
}

TEST_F(AttributeTest, HugeHealsStopAtFullHpInsteadOfWrapping) {
    auto spring = std::make_shared<SO_Tile_Info>();
    // Added to the 7 HP left below, this exceeds the range of int; a plain sum capped afterwards
    // would already have overflowed.
    spring->recoveryPoint = INT_MAX;
    map.SetTerrainInfo({0, 0}, spring);
    auto p = Ready(MakePlayer(1, 10));
    p->UpdateTerrainAttribute();
    data.CurrentTurnFaction = EM_Faction::玩家;
    p->UpdateHp(-20, false);
    p->TriggerTerrainBuff();
    EXPECT_EQ(p->Hp, 27);
    EXPECT_FALSE(p->IsDead);
    p->UpdateHp(-20, false);
    // The same limit through the direct call, since terrain healing and UpdateHp both have to hold
    // it.
    p->UpdateHp(INT_MAX, false);
    EXPECT_EQ(p->Hp, 27);
    // INT_MIN has no positive counterpart in int, so a loss handled by negating the amount would
    // overflow.
    p->UpdateHp(INT_MIN, false);
    EXPECT_EQ(p->Hp, 0);
    EXPECT_TRUE(p->IsDead);
}

}  // namespace
}  // namespace unit_tests
