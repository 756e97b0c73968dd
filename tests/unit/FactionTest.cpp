// Pins the faction lists and the action checks: the friend and enemy lists of each faction and the
// refusal of 无, the attack range from several weapons (sorted, each distance once), the four menu
// checks (only an awakened 艾莉 with a usable 圣杖 awakens others; attack targets only 敌人 and 中立;
// heal targets wounded friends on the map, the healer itself included; swap refuses temporary members
// on both ends) and that computer units never pass a menu check.
#include <gtest/gtest.h>

#include "UnitFixture.h"

namespace unit_tests {
namespace {

// Checks whom a unit counts as friend or foe and which menu actions it may take. SetUp adds
// weapons and staffs with different ranges, Give puts them into a package, and Deploy readies a
// unit and enters it in the shared role tables, where the menu checks look for targets. A test
// therefore deploys its units one after another and asks again after each change of position,
// health or map state. Units built without Deploy serve where just the faction lists matter.
class FactionTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        swordAsset = AddItemAsset({EM_Item::铁剑, blade, 30, 5, 80, 0, 1, 1});
        bowAsset = AddItemAsset({EM_Item::木弓, bow, 30, 4, 70, 0, 2, 3});
        staffAsset = AddItemAsset({EM_Item::圣杖, staff, 10, 10, 0, 0, 1, 2});
        healAsset = AddItemAsset({EM_Item::治疗之杖, staff, 10, 10, 0, 0, 0, 1});
        ellie = std::make_shared<SO_Role>(*role);
        ellie->id = EM_Role::艾莉;
    }
    std::shared_ptr<Player> Deploy(std::shared_ptr<Player> p) {
        Ready(p);
        roles.players.Add(p->ID, p);
        return p;
    }
    std::shared_ptr<Robot> Deploy(std::shared_ptr<Robot> r) {
        Ready(r);
        roles.robots.Add(r->ID, r);
        return r;
    }
    void Give(const std::shared_ptr<Role>& r, const std::shared_ptr<SO_Item>& asset) {
        r->AddItem(std::make_shared<Item>(asset));
    }
    std::shared_ptr<SO_Item> swordAsset, bowAsset, staffAsset, healAsset;
    std::shared_ptr<SO_Role> ellie;
};

TEST_F(FactionTest, FriendAndEnemyLists) {
    using F = EM_Faction;
    struct Case {
        F faction;
        std::vector<F> friends, enemies;
    };
    // A unit's own faction comes first in its friend list, and the comparison is of whole vectors,
    // so order counts.
    const Case cases[] = {{F::玩家, {F::玩家, F::友方}, {F::敌人, F::中立}},
                          {F::友方, {F::友方, F::玩家}, {F::敌人, F::中立}},
                          {F::敌人, {F::敌人}, {F::玩家, F::友方, F::中立}},
                          {F::中立, {F::中立}, {F::玩家, F::友方, F::敌人}}};
    for (const Case& c : cases) {
        auto r = MakeRobot(1, c.faction, {0, 0});
        r->UpdateFriendFactions();
        r->UpdateEnemyFactions();
        EXPECT_EQ(r->FriendFactions, c.friends);
        EXPECT_EQ(r->EnemyFactions, c.enemies);
    }
    auto none = MakeRobot(1, F::无, {0, 0});
    EXPECT_THROW(none->UpdateFriendFactions(), std::out_of_range);
    // The refusal must leave no half-filled list behind.
    EXPECT_TRUE(none->FriendFactions.empty());
    EXPECT_THROW(none->UpdateEnemyFactions(), std::out_of_range);
}

TEST_F(FactionTest, AttackRangeAndAttackCheck) {
    auto me = Deploy(MakePlayer(1));
    // The bow reaches 2 to 3 and is added first, the sword reaches 1; the expected 1, 2, 3 shows
    // that the result does not follow package order.
    Give(me, bowAsset);
    Give(me, swordAsset);
    me->UpdateActionRange(Feature_Data::EM_RoleAction::Attack);
    EXPECT_EQ(me->ActionRange, (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(me->UpdateActionRange(static_cast<Feature_Data::EM_RoleAction>(7)), std::out_of_range);

    // The ally stands at distance 1, within the sword's reach, so its faction alone rules it out.
    auto ally = Deploy(MakeRobot(2, EM_Faction::友方, {1, 0}));
    EXPECT_FALSE(me->Menu_CanAttack()) << "an ally is no target";
    auto neutral = Deploy(MakeRobot(3, EM_Faction::中立, {0, 4}));
    EXPECT_FALSE(me->Menu_CanAttack()) << "out of range";
    // From distance 4 to 3: the far end of the bow's range still counts.
    neutral->CellPosCurrent = {0, 3};
    EXPECT_TRUE(me->Menu_CanAttack());
    neutral->UpdateHp(-1000, false);
    EXPECT_FALSE(me->Menu_CanAttack()) << "dead";

    auto enemy = Deploy(MakeRobot(4, EM_Faction::敌人, {-1, 0}));
    Give(enemy, swordAsset);
    EXPECT_TRUE(me->Menu_CanAttack());
    // Its enemy list is filled, it has a sword and a player stands next to it, so neither a
    // missing target nor a missing weapon can explain the refusal.
    enemy->UpdateEnemyFactions();
    EXPECT_FALSE(enemy->Menu_CanAttack()) << "computer units never pass a menu check";

    auto weak = Deploy(MakePlayer(5, 1, EM_Gender::男性, nullptr, false, {-1, 1}));
    // The requirement is 9 力量 against the unit's 5. An enemy stands at distance 1, so range is not
    // the obstacle.
    auto heavy =
        AddItemAsset({EM_Item::大剑, blade, 30, 8, 70, 0, 1, 1, RoleAttribute{0, 0, 9, 0, 0, 0, 0, 0, 0}});
    Give(weak, heavy);
    EXPECT_FALSE(weak->Menu_CanAttack()) << "its only weapon asks for more strength";
}

TEST_F(FactionTest, OnlyAnAwakenedEllieWithAUsableStaffAwakens) {
    // The partner stays in place for every case below, within the staff's range, so the outcome
    // depends on the acting player.
    auto partner = Deploy(MakePlayer(2, 1, EM_Gender::男性, nullptr, false, {1, 1}));
    struct Case {
        const char* name;
        bool isEllie, awakened, strongEnough;
        bool expected;
    };
    const Case cases[] = {{"awakened 艾莉", true, true, true, true},
                          {"another character", false, true, true, false},
                          {"艾莉 not awakened", true, false, true, false},
                          {"艾莉 too weak for the staff", true, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto asset = c.isEllie ? ellie : role;
        auto me = MakePlayer(1, 1, EM_Gender::女性, asset);
        me->IsAwakened = c.awakened;
        Ready(me);
        // The attribute is lowered before the staff is given, so the weaker value already holds
        // when the new item is sorted into the usable tables.
        if (!c.strongEnough) me->ModifierRoleAttribute(EM_RoleAttribute::魔力, -5);
        Give(me, staffAsset);
        // Set replaces the player of the previous case under the same ID, where Deploy would add a
        // further entry.
        roles.players.Set(1, me);
        EXPECT_EQ(me->Menu_CanAwake(), c.expected);
    }
    // This is the player of the last case, too weak to awaken anyone, yet the range still comes
    // out as 1 and 2: working it out does not depend on passing the menu check.
    auto me = roles.players.At(1);
    me->UpdateActionRange(Feature_Data::EM_RoleAction::Awake);
    EXPECT_EQ(me->ActionRange, (std::vector<int>{1, 2}));
    EXPECT_TRUE(partner->Menu_CanBeAwakened());
}

TEST_F(FactionTest, HealTargetsWoundedFriendsOnTheMap) {
    auto healer = Deploy(MakePlayer(1));
    Give(healer, healAsset);  // range 0 to 1
    EXPECT_FALSE(healer->Menu_CanHeal());
    healer->UpdateHp(-1, false);
    EXPECT_TRUE(healer->Menu_CanHeal()) << "itself, at distance 0";
    // The healer must be whole again, or it would remain its own target and the next check would
    // pass for the wrong reason.
    healer->UpdateHpMax(false);

    auto away = Deploy(MakePlayer(2, 1, EM_Gender::男性, nullptr, false, {1, 0}));
    away->UpdateHp(-5, false);
    // Wounded, friendly and adjacent, this unit is kept out by the map flag alone.
    away->IsGoMap = false;
    EXPECT_FALSE(healer->Menu_CanHeal()) << "a unit off the map";
    auto ally = Deploy(MakeRobot(3, EM_Faction::友方, {0, 1}));
    ally->UpdateHp(-5, false);
    EXPECT_TRUE(healer->Menu_CanHeal());
}

TEST_F(FactionTest, SwapRefusesTemporaryMembers) {
    auto me = Deploy(MakePlayer(1));
    auto temp = Deploy(MakePlayer(2, 1, EM_Gender::男性, nullptr, true, {1, 0}));
    EXPECT_FALSE(me->Menu_CanSwap()) << "a temporary member is no swap target";
    auto mate = Deploy(MakePlayer(3, 1, EM_Gender::男性, nullptr, false, {0, 1}));
    EXPECT_TRUE(me->Menu_CanSwap());
    EXPECT_FALSE(temp->Menu_CanSwap()) << "a temporary member cannot swap";
    // This computer unit belongs to the player faction, so its refusal comes from being
    // computer-controlled and not from its side.
    auto enemy = Deploy(MakeRobot(4, EM_Faction::玩家, {-1, 0}));
    EXPECT_FALSE(enemy->Menu_CanBeSwapped());
    // With the one permanent member off the map, a temporary member and a computer unit remain
    // nearby, and neither is a swap target.
    mate->IsGoMap = false;
    EXPECT_FALSE(me->Menu_CanSwap());
}

}  // namespace
}  // namespace unit_tests
