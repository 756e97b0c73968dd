// Pins each weapon affix's effect through a composed duel: 追击 adding its power in battles (also to a
// side whose own count is 0), 极速 and 瞬斩 multiplying the holder's attacks only as attacker (power 1
// adds none but still shows the icon; both together multiply in turn), 爆发 raising the skill rate,
// 坚固 and 屏障 giving one layer of their bonus from the holder as area affixes only (once, though two
// weapons carry it), the five counter affixes raising both attack values and their 加成 against their
// tag only, and 觉醒 passing an awakened 艾莉's awakening on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Role/Bonus.h"
#include "DataBase/SO_Job.h"
#include "DuelFixture.h"

namespace duel_tests {
namespace {

class AffixTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        holder = Unit(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
        opponent = Unit(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
        holder->九维行动点 = 8;
        opponent->九维行动点 = 8;
        opponent->DuelWeapon = Weapon(4, 0);
    }
    void Compose(const std::vector<EM_Affix>& affixes, int cost = 4) {
        holder->DuelWeapon = Weapon(cost, 0, affixes);
        DuelRunner(duel).Compose(holder, opponent, 1);
    }
    // The attacks of each battle in the queue, "C" or "A" for its attacker, with its icons.
    std::vector<std::string> Battles() const {
        std::vector<std::string> out;
        for (const auto& b : duel.battleList) {
            std::string s = b->attacker == holder ? "C" : "A";
            s += std::to_string(b->attackQualityList.size());
            for (const auto& icon : b->iconList)
                s += " " + std::visit([](auto v) { return EnumName(v); }, icon);
            out.push_back(s);
        }
        return out;
    }

    std::shared_ptr<Role> holder, opponent;
};

TEST_F(AffixTest, BattlesAndAttacks) {
    struct Case {
        const char* name;
        std::vector<std::pair<EM_Affix, int>> affixes;
        int cost;
        std::vector<std::string> battles;
    } cases[] = {
        {"none", {}, 4, {"C1", "A1", "C1", "A1"}},
        {"追击 2 on a side without battles of its own",
         {{EM_Affix::追击, 2}},
         11,
         {"C1 追击", "A1", "C1 追击", "A1"}},
        {"追击 1 after two battles", {{EM_Affix::追击, 1}}, 4, {"C1", "A1", "C1", "A1", "C1 追击"}},
        {"极速 2", {{EM_Affix::极速, 2}}, 4, {"C2 极速", "A1", "C2 极速", "A1"}},
        {"极速 1 still shows", {{EM_Affix::极速, 1}}, 4, {"C1 极速", "A1", "C1 极速", "A1"}},
        {"极速 and 瞬斩",
         {{EM_Affix::极速, 2}, {EM_Affix::瞬斩, 2}},
         4,
         {"C4 极速 瞬斩", "A1", "C4 极速 瞬斩", "A1"}},
    };
    for (const auto& c : cases) {
        std::vector<EM_Affix> ids;
        for (auto [id, power] : c.affixes) {
            AffixAsset(id, power);
            ids.push_back(id);
        }
        Compose(ids, c.cost);
        EXPECT_EQ(Battles(), c.battles) << c.name;
    }
}

TEST_F(AffixTest, BurstRaisesTheSkillRate) {
    Compose({});
    const int rate = holder->技能发动率, bonus = holder->技能发动率加成;
    AffixAsset(EM_Affix::爆发, 15);
    Compose({EM_Affix::爆发});
    EXPECT_EQ(holder->技能发动率, rate + 15);
    EXPECT_EQ(holder->技能发动率加成, bonus + 15);
}

TEST_F(AffixTest, ProtectionBonusesAsAreaAffixesOnly) {
    for (auto [affix, bonusID] :
         {std::pair{EM_Affix::坚固, EM_Bonus::坚固}, std::pair{EM_Affix::屏障, EM_Bonus::屏障}}) {
        AffixAsset(affix, 0, false);
        Compose({affix});
        EXPECT_FALSE(holder->ContainsBonus(bonusID)) << EnumName(affix);

        AffixAsset(affix, 0, true);
        Compose({affix});
        ASSERT_TRUE(holder->ContainsBonus(bonusID)) << EnumName(affix);
        EXPECT_EQ(holder->GetBonusByID(bonusID)->GetCountInfoByID(holder), 1);
        EXPECT_EQ(holder->GetBonusByID(bonusID)->CountInfo().size(), 1u);
        EXPECT_FALSE(opponent->ContainsBonus(bonusID));

        // Without a duel weapon every usable attack weapon counts; two carrying it still give one layer.
        holder->Package.Clear();
        holder->AddItem(Weapon(4, 0, {affix}));
        holder->AddItem(Weapon(4, 0, {affix}));
        ASSERT_EQ(holder->UsableAttackWeapons.size(), 2u);
        holder->DuelWeapon = nullptr;
        DuelRunner(duel).Compose(holder, opponent, 1);
        ASSERT_TRUE(holder->ContainsBonus(bonusID));
        EXPECT_EQ(holder->GetBonusByID(bonusID)->GetTotalCount(), 1);
    }
}

TEST_F(AffixTest, CounterAffixesAgainstTheirTagOnly) {
    const std::pair<EM_Affix, EM_JobTag> cases[] = {
        {EM_Affix::力量压制, EM_JobTag::轻装甲}, {EM_Affix::装甲克制, EM_JobTag::重装甲},
        {EM_Affix::天马克制, EM_JobTag::天马},   {EM_Affix::骑士克制, EM_JobTag::骑士},
        {EM_Affix::魔法克制, EM_JobTag::魔法},
    };
    const auto job = opponent->Job;
    for (auto [affix, tag] : cases) {
        SCOPED_TRACE(EnumName(affix));
        AffixAsset(affix, 10);
        for (bool tagged : {false, true}) {
            auto j = std::make_shared<SO_Job>(*job);
            j->jobTypeList = {tagged ? tag : EM_JobTag::游侠};
            opponent->Job = j;
            Compose({});
            const int p = holder->物理攻击力, pb = holder->物理攻击力加成, m = holder->魔法攻击力,
                      mb = holder->魔法攻击力加成;
            Compose({affix});
            const int rise = tagged ? 10 : 0;
            EXPECT_EQ(holder->物理攻击力 - p, rise);
            EXPECT_EQ(holder->物理攻击力加成 - pb, rise);
            EXPECT_EQ(holder->魔法攻击力 - m, rise);
            EXPECT_EQ(holder->魔法攻击力加成 - mb, rise);
            EXPECT_EQ(Feature_Affix::DB.At(affix)->IsCounter(opponent), tagged);
            // Whatever the target holds.
            opponent->DuelWeapon = nullptr;
            EXPECT_EQ(Feature_Affix::DB.At(affix)->IsCounter(opponent), tagged);
            opponent->DuelWeapon = Weapon(4, 0);
        }
    }
    opponent->Job = job;
    EXPECT_FALSE(Feature_Affix::DB.At(EM_Affix::追击)->IsCounter(opponent));
}

TEST_F(AffixTest, AwakeningPassedOnByAnAwakenedEllieOnly) {
    auto ellie = Unit(EM_Role::艾莉, EM_Faction::玩家, {3, 1});
    auto ally = Unit(EM_Role::克蕾儿, EM_Faction::玩家, {3, 2});
    const auto staff = Weapon(4, 0, {EM_Affix::觉醒});
    struct Case {
        std::shared_ptr<Role> actor;
        bool actorAwakened, want;
    } cases[] = {{ellie, true, true}, {ellie, false, false}, {holder, true, false}};
    for (const auto& c : cases) {
        c.actor->IsAwakened = c.actorAwakened;
        ally->IsAwakened = false;
        Feature_Message::TriggerAffixInMap(EM_TriggerTime::觉醒开始时, c.actor, ally, staff);
        EXPECT_EQ(ally->IsAwakened, c.want) << c.actor->Name << c.actorAwakened;
    }
}

}  // namespace
}  // namespace duel_tests
