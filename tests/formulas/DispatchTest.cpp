// Pins the rule-hook dispatch with recording rule objects: which units each aura moment visits and in
// which order (deployed living player units in table order, then living computer units), the unit's
// bonuses in table order and skills in list order, area affixes of the duel weapon or of every usable
// attack weapon (an affix listed twice is dispatched twice), the duel form reaching every affix of the
// duel weapon, the battle form reaching the defender with the same battle and the flag false, the map
// form sending nothing for a dead target, and a rule that does not listen for the moment not called
// and nothing logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Role/Bonus.h"
#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "engine/core/LogSink.h"

using namespace Marovane::Runtime;
using Ostrel::Utility::MessageAction;

namespace {

// Recording rule objects for skills, bonuses and affixes are put in the global rule tables, a
// Feature_Message trigger is fired, and the strings the rules append to one shared list are
// compared with an expected list. SetUp fills the tables and points Global::ROLE at the fixture's
// own units; TearDown undoes both, since those globals outlive a single test. The tests give units
// skills, bonuses or weapons by hand, so what a trigger reaches follows from that data alone. A
// vector compare is exact: a missing, extra or misplaced call fails it.
constexpr EM_TriggerTime kAura = EM_TriggerTime::常驻光环;
constexpr EM_TriggerTime kDuel = EM_TriggerTime::决斗开始前;
constexpr EM_TriggerTime kBattle = EM_TriggerTime::战斗开始前;
constexpr EM_TriggerTime kMap = EM_TriggerTime::觉醒开始时;
constexpr EM_TriggerTime kSilent = EM_TriggerTime::回合结束时;  // nobody listens for it

// Shared by all the rule objects and emptied in SetUp. A test that fires a second round clears it
// first, or the earlier records would still be in front.
std::vector<std::string> calls;

// The duel forms can take the acting unit from me alone, as nothing else is carried here.
struct DuelSide {
    std::shared_ptr<Role> me;
};
// Both sides travel in one object, and the bool sent beside it tells a rule which of them it acts
// for.
struct Battle {
    std::shared_ptr<Role> attacker, defender;
};

// One argument shape per moment, as on the game's buses. Records "rule:unit" for a unit moment,
// "rule:attacker|defender" for a battle, "rule:duel" for a duel.
template <class Base, class Id>
class Recording : public Base {
public:
    explicit Recording(Id id) : id_(id) {
        // Each lambda copies the name, so it reads no member of the rule when it runs.
        const std::string name = EnumName(id);
        // Trigger belongs to a base that is a template parameter, so it is found only through
        // this->.
        this->Trigger.Register(
            kAura, MessageAction<std::shared_ptr<Role>>::Bind(this, "aura", [name](std::shared_ptr<Role> r) {
                calls.push_back(name + ":" + r->Name);
            }));
        this->Trigger.Register(kDuel, MessageAction<std::shared_ptr<DuelSide>>::Bind(
                                          this, "duel", [name](std::shared_ptr<DuelSide> d) {
                                              calls.push_back(name + ":duel " + d->me->Name);
                                          }));
        this->Trigger.Register(kBattle,
                               MessageAction<std::shared_ptr<Battle>, bool>::Bind(
                                   this, "battle", [name](std::shared_ptr<Battle> b, bool isAttacker) {
                                       // The flag picks both the word and the unit, so a wrong
                                       // flag shows up in the record: 必杀 with true and attacker 甲
                                       // gives "必杀:attacker 甲", while false would name the
                                       // defender.
                                       calls.push_back(name + ":" + (isAttacker ? "attacker " : "defender ") +
                                                       (isAttacker ? b->attacker : b->defender)->Name);
                                   }));
        this->Trigger.Register(kMap,
                               MessageAction<std::shared_ptr<Role>, std::shared_ptr<Role>>::Bind(
                                   this, "map", [name](std::shared_ptr<Role> a, std::shared_ptr<Role> b) {
                                       calls.push_back(name + ":" + a->Name + ">" + b->Name);
                                   }));
    }
    Id ID() const override { return id_; }

private:
    Id id_;
};
using SkillRule = Recording<Logic::Skill, EM_Skill>;
using BonusRule = Recording<Logic::Bonus, EM_Bonus>;
using AffixRule = Recording<Logic::Affix, EM_Affix>;

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        // A plain pointer to a fixture member; TearDown must reset it before the fixture is
        // destroyed, or it would dangle.
        Global::ROLE = &roles;
        // 二连击 is added before 必杀, the reverse of the unit's list in the aura test, so the expected
        // order there cannot come from this table.
        for (EM_Skill s : {EM_Skill::二连击, EM_Skill::必杀, EM_Skill::格挡})
            Feature_Skill::DB.Add(s, std::make_shared<SkillRule>(s));
        for (EM_Bonus b : {EM_Bonus::眩晕, EM_Bonus::愤怒})
            Feature_Bonus::DB.Add(b, std::make_shared<BonusRule>(b));
        for (EM_Affix a : {EM_Affix::追击, EM_Affix::坚固, EM_Affix::觉醒})
            Feature_Affix::DB.Add(a, std::make_shared<AffixRule>(a));
        asset = std::make_shared<SO_Role>();
    }
    void TearDown() override {
        // Bonuses come off while the units, the rules and Global::ROLE are all still in place. The
        // call is made for players that never got a bonus too. Computer units are left out because
        // no test here gives them one.
        for (auto& [id, p] : roles.players) p->RemoveBonus(EM_Bonus::眩晕), p->RemoveBonus(EM_Bonus::愤怒);
        roles.players.Clear();
        roles.robots.Clear();
        Global::ROLE = nullptr;
        Feature_Skill::DB.Clear();
        Feature_Bonus::DB.Clear();
        Feature_Affix::DB.Clear();
    }
    // The unit returned is the same object the table holds, so a test can change its skills,
    // weapons or IsDead afterwards and the dispatch sees it.
    std::shared_ptr<Player> AddPlayer(int id, const std::string& name, bool onMap = true, bool dead = false) {
        auto p = std::make_shared<Player>(onMap, false, id, 20, name, EM_Gender::男性, asset, nullptr, false,
                                          "", 0, 1, EM_Faction::玩家, SeedInfo{}, Vector2Int{}, 0, false,
                                          dead, true, false, std::vector<EM_Skill>{});
        roles.players.Add(id, p);
        return p;
    }
    std::shared_ptr<Robot> AddRobot(int id, const std::string& name, bool dead = false) {
        auto r = std::make_shared<Robot>(false, EM_Role::无, EM_RobotActionType::无, EM_RobotActionType::无,
                                         Vector2Int{}, false, 0, false, id, 20, name, EM_Gender::男性, asset,
                                         nullptr, true, "兵", 0, 1, EM_Faction::敌人, SeedInfo{},
                                         Vector2Int{}, 0, false, dead, true, false, std::vector<EM_Skill>{});
        roles.robots.Add(id, r);
        return r;
    }
    // Each pair is an affix and whether it is an area affix; their order is kept in the item's
    // list, and the expected records depend on it.
    static std::shared_ptr<Item> Weapon(std::vector<std::pair<EM_Affix, bool>> affixes) {
        auto asset = std::make_shared<SO_Item>();
        for (auto [id, area] : affixes) {
            auto a = std::make_shared<SO_Affix>();
            a->ID = id;
            a->isAreaAffix = area;
            asset->特殊效果.push_back(a);
        }
        return std::make_shared<Item>(asset);
    }
    Feature_Role roles;
    std::shared_ptr<SO_Role> asset;
};

TEST_F(DispatchTest, AuraVisitsDeployedLivingPlayersThenLivingComputerUnitsInTableOrder) {
    AddPlayer(1, "甲")->UsableSkills = {EM_Skill::必杀, EM_Skill::二连击};
    AddPlayer(2, "死者", true, true)->UsableSkills = {EM_Skill::必杀};
    AddPlayer(3, "留守", false)->UsableSkills = {EM_Skill::必杀};
    AddRobot(4, "乙")->UsableSkills = {EM_Skill::格挡};
    AddRobot(5, "亡兵", true)->UsableSkills = {EM_Skill::格挡};
    // Added after the computer units yet expected before 乙: players are walked first, whatever the
    // order of creation across the two tables. Of the six units, 死者 is dead, 留守 is not deployed
    // and 亡兵 is dead, which leaves 甲, 丙 and 乙.
    AddPlayer(6, "丙")->UsableSkills = {EM_Skill::二连击};
    Feature_Message::TriggerSkillInAura(kAura);
    EXPECT_EQ(calls, (std::vector<std::string>{"必杀:甲", "二连击:甲", "二连击:丙", "格挡:乙"}));

    calls.clear();
    auto p = roles.players.At(1);
    // 愤怒 goes in before 眩晕, the reverse of the order in which SetUp adds their rules, so the
    // result shows the unit's own table deciding.
    p->AddBonus(EM_Bonus::愤怒, std::make_shared<Bonus>(EM_Bonus::愤怒, nullptr, 1));
    p->AddBonus(EM_Bonus::眩晕, std::make_shared<Bonus>(EM_Bonus::眩晕, nullptr, 1));
    Feature_Message::TriggerBonusInAura(kAura);
    EXPECT_EQ(calls, (std::vector<std::string>{"愤怒:甲", "眩晕:甲"}));
}

TEST_F(DispatchTest, AreaAffixesOfTheDuelWeaponOrOfEveryUsableAttackWeapon) {
    auto unit = AddPlayer(1, "甲");
    unit->UsableAttackWeapons.Add(1, Weapon({{EM_Affix::追击, true}, {EM_Affix::坚固, false}}));
    unit->UsableAttackWeapons.Add(2, Weapon({{EM_Affix::追击, true}, {EM_Affix::觉醒, true}}));
    // With no duel weapon set, both weapons are walked: the first gives 追击 and skips 坚固, which is
    // not an area affix, and the second gives 追击 again and 觉醒, three records in all.
    Feature_Message::TriggerAffixInAura(kAura, unit);
    EXPECT_EQ(calls, (std::vector<std::string>{"追击:甲", "追击:甲", "觉醒:甲"}));
    calls.clear();
    // Once a duel weapon is set the other usable weapon no longer counts, so the three records
    // shrink to the single 追击 of weapon 1.
    unit->DuelWeapon = unit->UsableAttackWeapons.At(1);
    Feature_Message::TriggerAffixInAura(kAura, unit);
    EXPECT_EQ(calls, (std::vector<std::string>{"追击:甲"}));
    // The duel form reaches every affix of the duel weapon, area or not.
    calls.clear();
    Feature_Message::TriggerAffixInDuel(kDuel, std::make_shared<DuelSide>(DuelSide{unit}));
    EXPECT_EQ(calls, (std::vector<std::string>{"追击:duel 甲", "坚固:duel 甲"}));
}

TEST_F(DispatchTest, BattleFormsReachTheChosenSideWithTheSameBattle) {
    auto a = AddPlayer(1, "甲");
    auto d = AddRobot(2, "乙");
    a->UsableSkills = {EM_Skill::必杀};
    d->UsableSkills = {EM_Skill::格挡};
    d->DuelWeapon = Weapon({{EM_Affix::坚固, false}});
    auto battle = std::make_shared<Battle>(Battle{a, d});
    // Four triggers leave three records, as the last one finds no weapon on the attacker's side.
    Feature_Message::TriggerSkillInBattle(kBattle, battle, true);
    Feature_Message::TriggerSkillInBattle(kBattle, battle, false);
    Feature_Message::TriggerAffixInBattle(kBattle, battle, false);
    Feature_Message::TriggerAffixInBattle(kBattle, battle, true);  // the attacker holds no duel weapon
    EXPECT_EQ(calls, (std::vector<std::string>{"必杀:attacker 甲", "格挡:defender 乙", "坚固:defender 乙"}));
    calls.clear();
    // A dead unit gets no skill call, neither as the defender of a battle nor as the acting unit
    // of a duel, although its skill list is unchanged.
    d->IsDead = true;
    Feature_Message::TriggerSkillInBattle(kBattle, battle, false);
    Feature_Message::TriggerSkillInDuel(kDuel, std::make_shared<DuelSide>(DuelSide{d}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatchTest, MapFormNeedsBothUnitsAliveAndAWeapon) {
    std::shared_ptr<Role> self = AddPlayer(1, "甲");
    std::shared_ptr<Role> other = AddRobot(2, "乙");
    // 觉醒 is not an area affix here and is still dispatched, so the map form does not filter on
    // that flag.
    auto weapon = Weapon({{EM_Affix::觉醒, false}});
    Feature_Message::TriggerAffixInMap(kMap, self, other, weapon);
    // Of the three calls just the first leaves a record: this one has no weapon, and the last one
    // has a dead target.
    Feature_Message::TriggerAffixInMap(kMap, self, other, nullptr);
    other->IsDead = true;
    Feature_Message::TriggerAffixInMap(kMap, self, other, weapon);
    EXPECT_EQ(calls, (std::vector<std::string>{"觉醒:甲>乙"}));
}

TEST_F(DispatchTest, ARuleThatDoesNotListenForTheMomentIsNotCalledAndNothingIsLogged) {
    AddPlayer(1, "甲")->UsableSkills = {EM_Skill::必杀};
    // Capture starts after the unit is set up, so the check covers the lines logged by the
    // dispatch itself.
    engine::LogCapture capture;
    Feature_Message::TriggerSkillInAura(kSilent);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(DispatchTest, ARuleThatChangesTheCollectionDoesNotDisturbTheWalk) {
    auto unit = AddPlayer(1, "甲");
    unit->UsableSkills = {EM_Skill::必杀, EM_Skill::二连击};
    // A rule that empties the list it is called from.
    Feature_Skill::DB.At(EM_Skill::必杀)
        ->Trigger.Register(kAura,
                           MessageAction<std::shared_ptr<Role>>::Bind(
                               &roles, "clear", [](std::shared_ptr<Role> r) { r->UsableSkills.clear(); }));
    Feature_Message::TriggerSkillInAura(kAura);
    EXPECT_EQ(calls, (std::vector<std::string>{"必杀:甲", "二连击:甲"}));
}

}  // namespace
