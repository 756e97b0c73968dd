// Pins the aura skills and the bonuses they hand out, through the turn start's aura moments and the
// duel composition: 圣者之风 with one holder, two holders and an awakened holder, a 友方 friend healed
// at the player's turn start too (a friend at full HP, one out of range and a holder whose faction's
// turn it is not get nothing; each layer heals once, both kinds emptied); 统帅 and 圣洁庇护 per
// source, distance, awakened holder and the holder itself; 造化弄人's curse on both duellers, once
// however many layers, the awakened holder leaving itself out; the weapon affixes' 坚固 and 屏障.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "UI/View/UI_Role_View.h"
#include "engine/scene/GameObject.h"

namespace rules_tests {
namespace {

using T = EM_TriggerTime;

class AuraBonusTest : public RulesTest {
protected:
    // The turn start's aura moments, as the player's turn fires them.
    static void TurnStart() {
        Feature_Message::TriggerBonusInAura(T::回合开始动画播放完成时);
        Feature_Message::TriggerSkillInAura(T::回合开始动画播放完成时);
        Feature_Message::TriggerBonusInAura(T::回合开始动画播放完成后);
        Feature_Message::TriggerSkillInAura(T::回合开始动画播放完成后);
    }
    // A holder of an aura skill, of the player's faction.
    struct Holder {
        EM_Role id;
        Vector2Int cell;
        bool awakened;
    };
    std::vector<std::shared_ptr<Role>> PlaceHolders(const std::vector<Holder>& holders, EM_Skill skill) {
        std::vector<std::shared_ptr<Role>> units;
        for (const Holder& h : holders) {
            units.push_back(Fighter(h.id, EM_Faction::玩家, h.cell, {skill}));
            units.back()->IsAwakened = h.awakened;
        }
        return units;
    }
    void RemoveAll(const std::vector<std::shared_ptr<Role>>& units) {
        for (const auto& u : units) roles.DisappearForever(u->ID, false);
    }
};

TEST_F(AuraBonusTest, 圣者之风HealsWoundedFriendsAtTheirTurnStart) {
    SkillAsset(EM_Skill::圣者之风, {{100, 2}});
    // 克蕾儿 has 2 magic, 齐格菲 1; 100 % of it per layer, × 2 from an awakened holder.
    struct Case {
        const char* name;
        std::vector<Holder> holders;
        EM_Faction turn;
        int heal;
    };
    const Case cases[] = {
        {"one holder", {{EM_Role::克蕾儿, {3, 3}, false}}, EM_Faction::玩家, 2},
        {"two holders",
         {{EM_Role::克蕾儿, {3, 3}, false}, {EM_Role::齐格菲, {3, 5}, false}},
         EM_Faction::玩家,
         3},
        {"awakened holder", {{EM_Role::克蕾儿, {3, 3}, true}}, EM_Faction::玩家, 4},
        {"awakened and plain",
         {{EM_Role::克蕾儿, {3, 3}, true}, {EM_Role::齐格菲, {3, 5}, false}},
         EM_Faction::玩家,
         5},
        {"out of range", {{EM_Role::克蕾儿, {3, 7}, false}}, EM_Faction::玩家, 0},
        {"another faction's turn", {{EM_Role::克蕾儿, {3, 3}, false}}, EM_Faction::敌人, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.CurrentTurnFaction = c.turn;
        std::vector<std::shared_ptr<Role>> units = PlaceHolders(c.holders, EM_Skill::圣者之风);
        auto wounded = Fighter(EM_Role::霍克, EM_Faction::玩家, {3, 4});
        auto whole = Fighter(EM_Role::里奥, EM_Faction::玩家, {4, 4});
        auto ally = Fighter(EM_Role::Soldier_剑士, EM_Faction::友方, {2, 4});  // another faction's friend
        units.push_back(wounded);
        units.push_back(whole);
        units.push_back(ally);
        wounded->Hp = 10;
        ally->Hp = 5;
        TurnStart();
        EXPECT_EQ(wounded->Hp, 10 + c.heal);
        EXPECT_EQ(ally->Hp, 5 + c.heal);
        EXPECT_EQ(whole->Hp, whole->九维生命值上限);
        EXPECT_FALSE(whole->ContainsBonus(EM_Bonus::圣者之风));
        EXPECT_FALSE(whole->ContainsBonus(EM_Bonus::圣者之风_觉醒));
        for (EM_Bonus kind : {EM_Bonus::圣者之风, EM_Bonus::圣者之风_觉醒}) {
            const auto bonus = wounded->GetBonusByID(kind);
            if (bonus) EXPECT_EQ(bonus->GetTotalCount(), 0);
        }
        ASSERT_NE(wounded->ViewRoot.get(), nullptr);
        EXPECT_EQ(wounded->ViewRoot->healingEffectStarts, c.heal > 0 ? 1 : 0);
        RemoveAll(units);
    }
}

TEST_F(AuraBonusTest, DuelAurasGiveALayerPerHolderToTheDuellers) {
    SkillAsset(EM_Skill::统帅, {{3, 2}, {4, 2}, {5, 2}, {6, 2}});
    SkillAsset(EM_Skill::圣洁庇护, {{4, 3}});
    auto hero = Fighter(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
    auto foe = Fighter(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
    Compose(hero, foe);
    const int hit = hero->命中率, evade = hero->闪避率, crit = hero->必杀率, critEvade = hero->必杀闪避率;
    const int magicDefence = hero->魔法防御力, foeHit = foe->命中率, foeMagicDefence = foe->魔法防御力;
    struct Case {
        const char* name;
        EM_Skill skill;
        std::vector<Holder> holders;
        bool heroHolds;
        int command, shield;  // 统帅 steps of (3, 4, 5, 6), 圣洁庇护 magic defence
    };
    const Case cases[] = {
        {"统帅 at 2", EM_Skill::统帅, {{EM_Role::霍克, {1, 3}, false}}, false, 1, 0},
        {"统帅 two holders",
         EM_Skill::统帅,
         {{EM_Role::霍克, {1, 3}, false}, {EM_Role::里奥, {0, 1}, false}},
         false,
         2,
         0},
        {"统帅 awakened", EM_Skill::统帅, {{EM_Role::霍克, {1, 3}, true}}, false, 2, 0},
        {"统帅 at 3", EM_Skill::统帅, {{EM_Role::霍克, {1, 4}, false}}, false, 0, 0},
        {"统帅 the holder itself", EM_Skill::统帅, {}, true, 1, 0},
        {"圣洁庇护 at 2", EM_Skill::圣洁庇护, {{EM_Role::霍克, {1, 3}, false}}, false, 0, 0},
        {"圣洁庇护 at 1", EM_Skill::圣洁庇护, {{EM_Role::霍克, {0, 1}, false}}, false, 0, 4},
        {"圣洁庇护 awakened", EM_Skill::圣洁庇护, {{EM_Role::霍克, {0, 1}, true}}, false, 0, 12},
        {"圣洁庇护 the holder itself", EM_Skill::圣洁庇护, {}, true, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::shared_ptr<Role>> units = PlaceHolders(c.holders, c.skill);
        hero->UsableSkills = c.heroHolds ? std::vector<EM_Skill>{c.skill} : std::vector<EM_Skill>{};
        Compose(hero, foe);
        EXPECT_EQ(hero->命中率, hit + 3 * c.command);
        EXPECT_EQ(hero->闪避率, evade + 4 * c.command);
        EXPECT_EQ(hero->必杀率, crit + 5 * c.command);
        EXPECT_EQ(hero->必杀闪避率, critEvade + 6 * c.command);
        EXPECT_EQ(hero->魔法防御力, magicDefence + c.shield);
        EXPECT_EQ(foe->命中率, foeHit);  // not a friend
        EXPECT_EQ(foe->魔法防御力, foeMagicDefence);
        RemoveAll(units);
    }
}

TEST_F(AuraBonusTest, 造化弄人CursesTheDuellersNextToItsHolderOnce) {
    auto hero = Fighter(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
    auto foe = Fighter(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
    Compose(hero, foe);
    const int heroEvade = hero->必杀闪避率, foeEvade = foe->必杀闪避率;
    struct Case {
        const char* name;
        bool heroHolds, heroAwakened;
        std::vector<Vector2Int> others;  // further holders, of the player's side
        bool heroCursed, foeCursed;
    };
    const Case cases[] = {
        {"the holder duels", true, false, {}, true, true},
        {"awakened holder duels", true, true, {}, false, true},
        {"two holders", true, false, {{1, 0}}, true, true},
        {"a holder next to the foe only", false, false, {{3, 1}}, false, true},
        {"a holder two away", false, false, {{1, 3}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Role>> units;
        for (Vector2Int cell : c.others)
            units.push_back(Fighter(EM_Role::霍克, EM_Faction::玩家, cell, {EM_Skill::造化弄人}));
        hero->UsableSkills =
            c.heroHolds ? std::vector<EM_Skill>{EM_Skill::造化弄人} : std::vector<EM_Skill>{};
        hero->IsAwakened = c.heroAwakened;
        Compose(hero, foe);
        EXPECT_EQ(hero->必杀闪避率, heroEvade + (c.heroCursed ? Global::MIN : 0));
        EXPECT_EQ(foe->必杀闪避率, foeEvade + (c.foeCursed ? Global::MIN : 0));
        RemoveAll(units);
    }
}

TEST_F(AuraBonusTest, WeaponAffixBonusesRaiseTheDefences) {
    AffixAsset(EM_Affix::坚固, 6, true);
    AffixAsset(EM_Affix::屏障, 9, true);
    auto hero = Fighter(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
    auto foe = Fighter(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
    Compose(hero, foe);
    const int physical = hero->物理防御力, magic = hero->魔法防御力;
    hero->DuelWeapon = Weapon(3, 0, {EM_Affix::坚固, EM_Affix::屏障});
    Compose(hero, foe);
    EXPECT_EQ(hero->物理防御力, physical + 6);
    EXPECT_EQ(hero->魔法防御力, magic + 9);
}

}  // namespace
}  // namespace rules_tests
