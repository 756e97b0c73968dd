// Pins the unit-state actions: one change a run by the order awakened, experience, HP, level,
// attribute (experience at the highest level showing nothing and still ending the run); 艾莉's
// progress flag set by any awakened change; the level kept within 1 and the highest level, which
// clears the experience; seeds counted up and down by the modifier, an attribute outside the nine
// failing the action; HP changes waiting 1.5 s; the recycled experience gem's durability (none for a
// unit without experience, never below the unit's experience) and the seeds given back; and the
// kill and end actions completing only after the death and action-end events they set off.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "Data/Role/Item.h"
#include "GameEvent/Action/Action_ChangeAttribute.h"
#include "GameEvent/Action/Action_End.h"
#include "GameEvent/Action/Action_Kill.h"
#include "GameEvent/Action/Action_Recycle.h"
#include "GameEvent/SO_GameEvent.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "events2/EventsFixture.h"

namespace events2_tests {
namespace {

using Attr = Role::EM_RoleAttribute;

class UnitStateTest : public EventsTest {
protected:
    std::shared_ptr<SO_Action_ChangeAttribute> Change(EM_Role id) {
        auto r = std::make_shared<SO_Action_ChangeAttribute>();
        r->modifierRole = id;
        return r;
    }
    // An event of the trigger time, fired once, whose one action lowers 克蕾儿's HP by one (and waits
    // its 1.5 s).
    void NestedEvent(EM_GameEvent_TriggerTime time) {
        auto record = std::make_shared<SO_GameEvent>();
        record->id = 90;
        record->level = 1;
        record->triggerTime = time;
        record->maxHandleCount = 1;
        auto hurt = Change(EM_Role::克蕾儿);
        hurt->hpChange = true;
        hurt->modifier = -1;
        record->gameEventActions = {hurt};
        events.gameEvents.Set(
            90, std::make_shared<Feature_Event::GameEvent>(Feature_Event::GameEvent{90, 0, record}));
    }
};

TEST_F(UnitStateTest, OneChangeARunInFlagOrder) {
    struct Case {
        const char* name;
        std::function<void(SO_Action_ChangeAttribute&)> set;
        int level;
        // What the run left: awakened, HP lost (not looked at for seeds: a unit out of a level is
        // healed by each), level, 力量 seeds.
        bool awakened;
        std::optional<int> hpLost;
        int levelAfter, seeds;
    };
    const int max = SO_Config::CONFIG->MAX_LEVEL;
    const std::vector<Case> cases = {
        {"awakened before all",
         [](auto& r) {
             r.awakened = r.expChange = r.hpChange = r.levelChange = true, r.觉醒 = true, r.modifier = -3;
         },
         5, true, 0, 5, 0},
        {"experience at the top ends the run",
         [](auto& r) { r.expChange = r.hpChange = r.levelChange = true, r.modifier = -3; }, max, false, 0,
         max, 0},
        {"HP before level", [](auto& r) { r.hpChange = r.levelChange = true, r.modifier = -3; }, 5, false, 3,
         5, 0},
        {"level before attribute",
         [](auto& r) { r.levelChange = true, r.attributeType = Attr::力量, r.modifier = 2; }, 5, false, 0, 7,
         0},
        {"attribute", [](auto& r) { r.attributeType = Attr::力量, r.modifier = 3; }, 5, false, std::nullopt,
         5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roles.Clear();
        auto hero = Hero(EM_Role::齐格菲, {16, 8});
        hero->Level = c.level;
        const int hp = hero->Hp;
        auto record = Change(EM_Role::齐格菲);
        c.set(*record);
        Run(record);
        EXPECT_EQ(hero->IsAwakened, c.awakened);
        if (c.hpLost) {
            EXPECT_EQ(hp - hero->Hp, *c.hpLost);
        }
        EXPECT_EQ(hero->Level, c.levelAfter);
        EXPECT_EQ(hero->SeedInfo().力量种子使用情况, c.seeds);
    }
}

TEST_F(UnitStateTest, ExperienceOpensTheExperienceWindowAndWaitsForIt) {
    Global::UI = &ui;
    auto hero = Hero(EM_Role::齐格菲, {16, 8});
    hero->Level = 5;
    hero->Exp = 10;
    auto record = Change(EM_Role::齐格菲);
    record->expChange = true;
    record->hpChange = true;  // not reached: the experience was this run's change
    record->modifier = 30;
    const int hp = hero->Hp;
    auto task = events.gameEventActions.At(record->ActionType())->Handler(record);
    auto* window = OpenWindow<UI_Exp_Controller>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->expParam().getExpRole, hero);
    EXPECT_EQ(window->expParam().expOffset, 30);
    Finish(task, [&] {
        if (auto* open = OpenWindow<UI_Exp_Controller>()) open->OnClickOK();
    });
    EXPECT_EQ(hero->Exp, 40);
    EXPECT_EQ(hero->Hp, hp);
}

TEST_F(UnitStateTest, EllieAwakenedSetsTheProgressFlagWhatever觉醒Says) {
    auto ellie = Hero(EM_Role::艾莉, {16, 8});
    ellie->IsAwakened = true;
    auto record = Change(EM_Role::艾莉);
    record->awakened = true;
    record->觉醒 = false;
    Run(record);
    EXPECT_FALSE(ellie->IsAwakened);
    EXPECT_TRUE(data.EllieAwakened);
}

TEST_F(UnitStateTest, LevelsStayWithinOneAndTheTop) {
    const int max = SO_Config::CONFIG->MAX_LEVEL;
    struct Case {
        int level, modifier, levelAfter, expAfter;
    };
    for (const Case& c :
         {Case{3, -5, 1, 40}, Case{3, 99, max, 0}, Case{3, 1, 4, 40}, Case{max - 1, 1, max, 0}}) {
        SCOPED_TRACE(std::to_string(c.level) + " + " + std::to_string(c.modifier));
        roles.Clear();
        auto hero = Hero(EM_Role::齐格菲, {16, 8});
        hero->Level = c.level;
        hero->Exp = 40;
        auto record = Change(EM_Role::齐格菲);
        record->levelChange = true;
        record->modifier = c.modifier;
        Run(record);
        EXPECT_EQ(hero->Level, c.levelAfter);
        EXPECT_EQ(hero->Exp, c.expAfter);
    }
}

TEST_F(UnitStateTest, SeedsUpAndDownAndAnUnknownAttributeFails) {
    auto hero = Hero(EM_Role::齐格菲, {16, 8});
    auto record = Change(EM_Role::齐格菲);
    record->attributeType = Attr::幸运;
    record->modifier = 3;
    Run(record);
    record->modifier = -2;
    Run(record);
    EXPECT_EQ(hero->SeedInfo().幸运种子使用情况, 1);
    EXPECT_EQ(hero->SeedInfo().Count(), 1);
    record->attributeType = static_cast<Attr>(9);
    auto task = events.gameEventActions.At(record->ActionType())->Handler(record);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::out_of_range);
}

TEST_F(UnitStateTest, AnHpChangeWaitsAndLeavesTheDeadOnTheMap) {
    auto hero = Hero(EM_Role::齐格菲, {16, 8});
    auto record = Change(EM_Role::齐格菲);
    record->hpChange = true;
    record->modifier = -999;
    const double start = engine::CurrentScaledTime();
    double end = start;
    Run(record, [&] { end = engine::CurrentScaledTime(); });
    EXPECT_GE(end - start + 1.0 / 64, 1.5);
    EXPECT_EQ(hero->Hp, 0);
    EXPECT_TRUE(hero->IsDead);
    EXPECT_EQ(Units(), (std::vector<std::string>{"齐格菲@(16, 8)"}));
}

TEST_F(UnitStateTest, RecycledExperienceAndSeeds) {
    struct Case {
        int level, exp, baseLevel;
        std::vector<int> gems;
    };
    for (const Case& c :
         {Case{12, 40, 10, {240}}, Case{12, 0, 10, {}}, Case{10, 7, 10, {7}}, Case{5, 40, 10, {40}}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.exp));
        roles.Clear();
        data.WareHouse.clear();
        auto hero = Hero(EM_Role::齐格菲, {16, 8});
        hero->Level = c.level;
        hero->Exp = c.exp;
        auto record = std::make_shared<SO_Action_Recycle>();
        record->roleID = EM_Role::齐格菲;
        record->isRecycleExp = true;
        record->baseLevel = c.baseLevel;
        Run(record);
        std::vector<int> gems;
        for (const auto& item : data.WareHouse) {
            EXPECT_EQ(item->database->id, EM_Item::经验宝石);
            gems.push_back(item->Durability);
        }
        EXPECT_EQ(gems, c.gems);
        EXPECT_EQ(hero->Level, c.level);
        EXPECT_EQ(hero->Exp, c.exp);
    }
    data.WareHouse.clear();
    auto hero = Hero(EM_Role::克蕾儿, {17, 8});
    hero->UseSeed(EM_Item::力量种子, true);
    hero->UseSeed(EM_Item::力量种子, true);
    hero->UseSeed(EM_Item::幸运种子, true);
    auto record = std::make_shared<SO_Action_Recycle>();
    record->roleID = EM_Role::克蕾儿;
    record->isRecycleSeed = true;
    Run(record);
    std::vector<EM_Item> items;
    for (const auto& item : data.WareHouse) items.push_back(item->database->id);
    EXPECT_EQ(items, (std::vector<EM_Item>{EM_Item::力量种子, EM_Item::力量种子, EM_Item::幸运种子}));
    EXPECT_EQ(hero->SeedInfo().Count(), 0);
}

TEST_F(UnitStateTest, KillAndEndWaitForTheEventsTheySetOff) {
    struct Case {
        const char* name;
        EM_GameEvent_TriggerTime time;
        std::shared_ptr<SO_Action> record;
        double atLeast;
    };
    auto kill = std::make_shared<SO_Action_Kill>();
    kill->killSoldierSign = "victim";
    kill->hpAnime = false;
    kill->hpAnimeTime = 0.5f;
    auto end = std::make_shared<SO_Action_End>();
    end->soldierSign = "victim";
    for (const Case& c : {Case{"kill", EM_GameEvent_TriggerTime::角色死亡时, kill, 1.5 + 0.5},
                          Case{"end", EM_GameEvent_TriggerTime::角色行动结束时, end, 1.5}}) {
        SCOPED_TRACE(c.name);
        roles.Clear();
        auto claire = Hero(EM_Role::克蕾儿, {20, 8});
        const int hp = claire->Hp;
        auto victim = Bot("victim", {16, 8});
        NestedEvent(c.time);
        const double start = engine::CurrentScaledTime();
        double last = start;
        Run(c.record, [&] { last = engine::CurrentScaledTime(); });
        EXPECT_EQ(claire->Hp, hp - 1);
        EXPECT_GE(last - start + 1.0 / 64, c.atLeast);
        EXPECT_FALSE(victim->IsActive && !victim->IsDead);
    }
    // The killed computer unit has left the game; the ended one stands done.
    EXPECT_EQ(Units(), (std::vector<std::string>{"克蕾儿@(20, 8)", "士兵@(16, 8)"}));
}

}  // namespace
}  // namespace events2_tests
