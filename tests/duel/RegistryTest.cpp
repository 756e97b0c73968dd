// Pins the three rule registries: one rule object per enumeration member (13 affixes, 21 bonuses, 28
// skills), entered in the enumeration's order under their own IDs, a second rule of an ID already
// present refused with the duplicate-key error, and the hook moments each affix listens for.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "DuelFixture.h"
#include "Logic/Affixes/Affix_追击.h"
#include "Logic/Skills/Skill_二连击.h"

namespace duel_tests {
namespace {

template <class Registry, class E>
void ExpectEveryKind(size_t count) {
    const auto& db = Registry::DB;
    ASSERT_EQ(db.size(), count);
    std::vector<E> want;
    for (const auto& m : EnumInfo<E>::members) want.push_back(m.value);
    EXPECT_EQ(db.Keys(), want);
    for (const auto& [id, rule] : db) EXPECT_EQ(rule->ID(), id);
}

using RegistryTest = DuelTest;

TEST_F(RegistryTest, EveryKindOnceInEnumerationOrder) {
    ExpectEveryKind<Feature_Affix, EM_Affix>(13);
    ExpectEveryKind<Feature_Bonus, EM_Bonus>(21);
    ExpectEveryKind<Feature_Skill, EM_Skill>(28);
}

TEST_F(RegistryTest, ADuplicateIdIsRefused) {
    EXPECT_THROW(Feature_Skill::RegisterLogic<Logic::Skill_二连击>(), std::invalid_argument);
    EXPECT_THROW(Feature_Affix::RegisterLogic<Logic::Affix_追击>(), std::invalid_argument);
    EXPECT_EQ(Feature_Skill::DB.size(), 28u);
    EXPECT_EQ(Feature_Affix::DB.size(), 13u);
    // Adding the registry again starts from an empty table.
    skills.OnAdd();
    EXPECT_EQ(Feature_Skill::DB.size(), 28u);
}

TEST_F(RegistryTest, AffixesListenAtTheirMoments) {
    using T = EM_TriggerTime;
    struct Case {
        EM_Affix affix;
        std::vector<T> moments;
    };
    const Case cases[] = {
        {EM_Affix::无, {}},
        {EM_Affix::追击, {T::战斗次数}},
        {EM_Affix::极速, {T::攻击次数}},
        {EM_Affix::瞬斩, {T::攻击次数}},
        {EM_Affix::爆发, {T::决斗开始前}},
        {EM_Affix::坚固, {T::武器光环}},
        {EM_Affix::屏障, {T::武器光环}},
        {EM_Affix::力量压制, {T::决斗开始前}},
        {EM_Affix::装甲克制, {T::决斗开始前}},
        {EM_Affix::天马克制, {T::决斗开始前}},
        {EM_Affix::骑士克制, {T::决斗开始前}},
        {EM_Affix::魔法克制, {T::决斗开始前}},
        {EM_Affix::觉醒, {T::觉醒开始时}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Feature_Affix::DB.At(c.affix)->Trigger.Events().Keys(), c.moments) << EnumName(c.affix);
}

}  // namespace
}  // namespace duel_tests
