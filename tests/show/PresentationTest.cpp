// Pins the presentation playing composed duels headless through the duel page's animators with a
// scripted random source: the hook moments 23 to 29 in their family and side orders (rule objects
// of all three families write down their calls), the damage on the defender, the damage totals, the
// floating number and its colour, "miss" without an HP-bar message, weapon wear only on a hit or
// critical of strength 100 or more, the BattleChangeGray sequence, the stun and broken-weapon tips
// passing battles over, no broken-weapon tip on the killing blow, an empty queue ending the duel, the
// captions one after another with their effect, hold turning to charge when a duel opens, both
// experience windows in order and duelOver only after the last one has closed.
#include <gtest/gtest.h>

#include "Data/Role/Bonus.h"
#include "Data/Role/Robot.h"
#include "DataBase/SO_Skill.h"
#include "ShowFixture.h"

namespace show_tests {
namespace {

class PresentationTest : public ShowTest {
protected:
    void RecordGray() {
        Feature_Message::MESSAGE->Register(
            EM_MessageID::BattleChangeGray,
            MessageAction<>::Bind(this, "gray", [this] { gray.push_back(duel.grayBattleCount); }));
    }
    // The attacker's moment at the current battle: "<moment> b<battle>".
    void RecordBattles(std::initializer_list<T> times) {
        for (T t : times)
            skill->Trigger.Register(t, MessageAction<std::shared_ptr<Battle>, bool>::Bind(
                                           this, "seen" + std::to_string(int(t)),
                                           [this, t](std::shared_ptr<Battle>, bool isAttacker) {
                                               if (isAttacker)
                                                   seen.push_back(std::to_string(int(t)) + " b" +
                                                                  std::to_string(duel.currentBattleIndex));
                                           }));
    }
    std::vector<int> gray;
    CallLog seen;
};

TEST_F(PresentationTest, HookOrderDamageAndExperience) {
    Attributes(7, 5);
    CallLog log;
    auto affix = std::make_shared<ProbeAffix>(EM_Affix::追击);
    auto bonus = std::make_shared<ProbeBonus>(EM_Bonus::愤怒);
    auto skills = std::make_shared<ProbeSkill>(EM_Skill::无);
    RecordCalls(affix->Trigger, affix.get(), "affix", &log);
    RecordCalls(bonus->Trigger, bonus.get(), "bonus", &log);
    RecordCalls(skills->Trigger, skills.get(), "skill", &log);
    Feature_Affix::DB.Set(EM_Affix::追击, affix);
    Feature_Bonus::DB.Set(EM_Bonus::愤怒, bonus);
    for (const auto& r : {hero, enemy}) r->DuelWeapon = Weapon(4, 0, {EM_Affix::追击});
    // The attributes' calculation renews the units' bonuses: the probe's is given after it.
    skills->OnNone(T::决斗初始化后, [this] {
        for (auto [r, dmg] : {std::pair{hero, 7}, std::pair{enemy, 5}}) {
            r->AddBonus(EM_Bonus::愤怒, std::make_shared<Bonus>(EM_Bonus::愤怒, r, 1));
            SureHit(*r, dmg);
        }
    });
    // The hero's battle gets a second attack of strength 50.
    skills->OnBattle(T::攻击次数, [](std::shared_ptr<Battle> b, bool isAttacker) {
        if (isAttacker && b->attacker->Faction == EM_Faction::玩家) b->attackQualityList.push_back(50);
    });
    Feature_Skill::DB.Set(EM_Skill::无, skills);
    RecordGray();
    const int heroHp = hero->Hp, enemyHp = enemy->Hp;
    const int heroUses = hero->DuelWeapon->Durability, enemyUses = enemy->DuelWeapon->Durability;

    Begin();
    ASSERT_TRUE(PlayToEnd());

    const std::string h = hero->Name, e = enemy->Name;
    CallLog want;
    auto aroundBattle = [&](int t, const std::string& a, const std::string& d) {
        for (const char* f : {"affix", "bonus", "skill"})
            want.insert(want.end(),
                        {std::to_string(t) + " " + f + " A " + a, std::to_string(t) + " " + f + " D " + d});
    };
    auto aroundAttack = [&](const std::string& a, const std::string& d) {
        for (int t : {24, 25, 26, 27})
            for (const char* f : {"skill", "affix", "bonus"})
                want.insert(want.end(), {std::to_string(t) + " " + f + " A " + a,
                                         std::to_string(t) + " " + f + " D " + d});
    };
    aroundBattle(23, h, e);
    aroundAttack(h, e);
    aroundAttack(h, e);
    aroundBattle(28, h, e);
    aroundBattle(23, e, h);
    aroundAttack(e, h);
    aroundBattle(28, e, h);
    for (const char* f : {"affix", "bonus", "skill"})
        want.insert(want.end(), {std::string("29 ") + f + " " + h, std::string("29 ") + f + " " + e});
    EXPECT_EQ(log, want);

    EXPECT_EQ(enemy->Hp, enemyHp - 7 - 4);
    EXPECT_EQ(hero->Hp, heroHp - 5);
    EXPECT_EQ(duel.challengerDamage, 11);
    EXPECT_EQ(duel.acceptorDamage, 5);
    EXPECT_EQ(hero->DuelWeapon->Durability, heroUses - 1);  // the attack of strength 50 does not wear it
    EXPECT_EQ(enemy->DuelWeapon->Durability, enemyUses - 1);
    EXPECT_EQ(HpText(false), "4");
    EXPECT_EQ(HpText(true), "5");
    EXPECT_EQ(gray, (std::vector<int>{-1, 1, 2}));
    EXPECT_EQ(windows, (std::vector<std::string>{"exp " + h, "exp " + e}));
    EXPECT_EQ(ui.UI->Panel().current(), nullptr);  // both duel pages closed
    EXPECT_EQ(main->GetCurrentAnimatorStateInfo(0).shortNameHash, BattleShowData::State_Idle);
}

TEST_F(PresentationTest, ResultsOfOneBattle) {
    Attributes(3, 1);
    enemy->DuelWeapon = Weapon(5, 0);  // no battle of its own
    skill->OnBattle(T::攻击次数, [](std::shared_ptr<Battle> b, bool isAttacker) {
        if (isAttacker) b->attackQualityList = {100, 99, 100, 100};
    });
    struct Row {
        EM_HitState state;
        int damage;
        std::string text;
        engine::Color color;
        int bars;  // HP-bar messages so far
        int wear;  // durability used so far
        int hits;  // hit effects on the defender so far
    };
    const engine::Color yellow{1, 0.92156863f, 0.015686275f, 1}, white{1, 1, 1, 1}, red{1, 0, 0, 1};
    const std::vector<Row> rows = {
        {EM_HitState::Hit, 3, "3", yellow, 1, 1, 1},
        {EM_HitState::Hit, 3, "3", yellow, 2, 1, 2},  // strength 99: no wear
        {EM_HitState::Miss, 0, "miss", white, 2, 1, 2},
        {EM_HitState::Critical, 6, "6", red, 3, 2, 3},
    };
    // What rules leave after moment 26 is what is shown.
    skill->OnBattle(T::伤害结算前, [this, &rows](std::shared_ptr<Battle>, bool isAttacker) {
        if (!isAttacker) return;
        duel.CurrentHitState = rows[duel.currentAttackIndex].state;
        duel.currentDamage = rows[duel.currentAttackIndex].damage;
    });
    int bars = 0;
    std::vector<bool> barSides;
    Feature_Message::MESSAGE->Register(EM_MessageID::UpdateBattleHpBar,
                                       MessageAction<bool>::Bind(this, "bar", [&](bool isLeft) {
                                           ++bars;
                                           barSides.push_back(isLeft);
                                       }));
    const int uses = hero->DuelWeapon->Durability, hp = enemy->Hp;
    std::vector<std::string> failures;
    Feature_Message::MESSAGE->Register(EM_MessageID::UpdateBattleInfo,
                                       MessageAction<>::Bind(this, "info", [&] {
                                           if (duel.currentAttackIndex < 0)
                                               return;  // the units' own refreshes
                                           const Row& r = rows[duel.currentAttackIndex];
                                           const auto i = std::to_string(duel.currentAttackIndex);
                                           if (HpText(false) != r.text)
                                               failures.push_back(i + " text " + HpText(false));
                                           if (!(rightHp->color == r.color))
                                               failures.push_back(i + " colour");
                                           if (bars != r.bars)
                                               failures.push_back(i + " bars " + std::to_string(bars));
                                           if (uses - hero->DuelWeapon->Durability != r.wear)
                                               failures.push_back(i + " wear");
                                           if (beHitRight->playCount() != r.hits)
                                               failures.push_back(i + " hits");
                                       }));
    RecordGray();
    Begin();
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_EQ(barSides, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(enemy->Hp, hp - 12);
    EXPECT_EQ(duel.challengerDamage, 12);
    EXPECT_EQ(duel.acceptorDamage, 0);
    EXPECT_EQ(gray, (std::vector<int>{-1, 1}));
    EXPECT_EQ(beHitLeft->playCount(), 0);
}

TEST_F(PresentationTest, StunnedAttackersArePassedOver) {
    Attributes(1, 1);
    hero->九维行动点 = 8;  // the queue: hero, enemy, hero
    RecordBattles({T::战斗开始前, T::攻击开始前, T::战斗结束前});
    skill->OnBattle(T::战斗开始前, [this](std::shared_ptr<Battle> b, bool isAttacker) {
        if (isAttacker && duel.currentBattleIndex != 1) b->canAttack = false;
    });
    RecordGray();
    Begin();
    ASSERT_TRUE(PlayToEnd());
    // The last battle ends the duel after its tip, without moment 28.
    EXPECT_EQ(seen, (CallLog{"23 b0", "23 b1", "24 b1", "28 b1", "23 b2"}));
    const std::string tip = "tip " + hero->Name + " 被眩晕无法战斗";
    EXPECT_EQ(windows, (std::vector<std::string>{tip, tip, "exp " + hero->Name, "exp " + enemy->Name}));
    EXPECT_EQ(gray, (std::vector<int>{-1, 1, 2, 3}));
}

TEST_F(PresentationTest, BrokenWeaponEndsTheBattleAndPassesTheNextOver) {
    Attributes(1, 1);
    hero->九维行动点 = 8;
    hero->DuelWeapon->Durability = 1;
    skill->OnBattle(T::攻击次数, [](std::shared_ptr<Battle> b, bool isAttacker) {
        if (isAttacker && b->attacker->Faction == EM_Faction::玩家) b->attackQualityList = {100, 100, 100};
    });
    RecordBattles({T::战斗开始前, T::攻击开始前, T::战斗结束前});
    Begin();
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(seen, (CallLog{"23 b0", "24 b0", "28 b0", "23 b1", "24 b1", "28 b1", "23 b2"}));
    const std::string tip = "tip " + hero->Name + " 的武器 " + hero->DuelWeapon->database->名称 + " 已损坏";
    EXPECT_EQ(windows, (std::vector<std::string>{tip, tip, "exp " + hero->Name, "exp " + enemy->Name}));
    EXPECT_EQ(hero->DuelWeapon->Durability, 0);
}

TEST_F(PresentationTest, KillingBlowThatBreaksTheWeaponShowsNoTip) {
    Attributes(999, 1);
    hero->DuelWeapon->Durability = 1;
    RecordBattles({T::战斗开始前, T::攻击开始前, T::战斗结束前});
    Begin();
    ASSERT_TRUE(PlayToEnd());
    EXPECT_TRUE(enemy->IsDead);
    EXPECT_EQ(hero->DuelWeapon->Durability, 0);
    EXPECT_EQ(seen, (CallLog{"23 b0", "24 b0", "28 b0"}));
    EXPECT_EQ(windows, (std::vector<std::string>{"exp " + hero->Name}));
}

TEST_F(PresentationTest, DuelWithoutBattlesEnds) {
    for (const auto& r : {hero, enemy}) r->DuelWeapon = Weapon(5, 0);
    Begin();
    ASSERT_TRUE(duel.battleList.empty());
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(windows, (std::vector<std::string>{"exp " + hero->Name, "exp " + enemy->Name}));
}

TEST_F(PresentationTest, CaptionsOneAfterAnother) {
    Attributes(1, 1);
    enemy->DuelWeapon = Weapon(5, 0);
    const std::vector<EM_Skill> skills = {EM_Skill::二连击, EM_Skill::无, EM_Skill::二连击};
    skill->OnBattle(T::攻击次数, [&skills](std::shared_ptr<Battle> b, bool isAttacker) {
        if (isAttacker) b->textList = skills;
    });
    std::vector<std::string> shown;
    // Each caption starts with its effect: the text is read at every new play of the effect.
    everyFrame = [this, &shown] {
        if (static_cast<size_t>(skillFlashLeft->playCount()) > shown.size())
            shown.push_back(leftCaption->text);
    };
    Begin();
    ASSERT_TRUE(PlayToEnd());
    std::vector<std::string> want;
    for (EM_Skill s : skills) want.push_back(SO_Skill::DB().At(s)->displayName);
    EXPECT_EQ(shown, want);
    EXPECT_EQ(skillFlashLeft->playCount(), 3);
    EXPECT_FALSE(leftCaption->gameObject()->activeSelf());  // hidden again after the captions
}

TEST_F(PresentationTest, HoldTurnsToChargeWhenTheDuelOpens) {
    Attributes(1, 1);
    auto* robot = dynamic_cast<Robot*>(enemy.get());
    ASSERT_NE(robot, nullptr);
    robot->AutoChangeMode = true;
    robot->MainRobotActionType = EM_RobotActionType::固守;
    robot->SubRobotActionType = EM_RobotActionType::固守;
    Begin();
    eng->Step(2);
    EXPECT_EQ(robot->MainRobotActionType, EM_RobotActionType::冲锋);
    EXPECT_EQ(robot->SubRobotActionType, EM_RobotActionType::冲锋);
}

TEST_F(PresentationTest, LastAttackAndLastBattle) {
    Attributes(1, 1);
    duel.challenger = hero;
    duel.acceptor = enemy;
    duel.CalBattleData();
    for (int i = 0; i < 4; ++i) duel.battleList.push_back(duel.battleList.front());
    duel.battleList.front()->attackQualityList = {100, 100, 100};
    duel.currentBattleIndex = 0;
    const int n = static_cast<int>(duel.battleList.size());
    struct Case {
        int attack, battle;
        bool lastAttack, lastBattle;
    };
    for (const Case& c : {Case{1, n - 2, false, false}, Case{2, n - 1, true, true}}) {
        duel.currentAttackIndex = c.attack;
        duel.currentBattleIndex = c.battle;
        EXPECT_EQ(show.IsLastAttack(), c.lastAttack) << c.attack;
        EXPECT_EQ(show.IsLastBattle(), c.lastBattle) << c.battle;
    }
}

}  // namespace
}  // namespace show_tests
