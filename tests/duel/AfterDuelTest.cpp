// Pins the after-duel step: a defeated unit's death on the map (blinking while it fades, then the
// unit taken away, the step done within 0.2 s after the fade), the record of the dead unit and its
// killer, the drops handed over through the tip and the reward window with the items given only after
// both, a fallen player unit's package going to the computer unit that defeated it and merging into
// its drops, both units dead (no hand-over to a receiver already removed; a dead one still present
// receives), a temporary member's drops going to the party member named for it and a fallen one
// handing over nothing, save books raising the count, and the after-duel skills in order, a failing one
// logged with unit and skill and failing the step.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "DuelFixture.h"
#include "ProbeSkill.h"
#include "UI/View/UI_Role_View.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace duel_tests {
namespace {

class AfterDuelTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        hero = Unit(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
        enemy = Unit(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
        duel.challenger = hero;
        duel.acceptor = enemy;
    }
    static Reward Of(EM_Item id, int count) { return Reward{SO_Item::DB().At(id), count}; }
    static void Kill(const std::shared_ptr<Role>& r) { r->UpdateHpSpecial(0, false); }
    static std::vector<std::string> Names(const Role& r) {
        std::vector<std::string> out;
        for (const auto& item : r.Items()) out.push_back(item->database->名称);
        return out;
    }
    static std::string DropsText(const Role& r) {
        std::string s;
        for (const auto& d : r.Drops) s += d.item->名称 + "x" + std::to_string(d.count) + " ";
        return s;
    }
    bool Registered(const std::shared_ptr<Role>& r) const {
        return roles.Players().contains(r->ID) || roles.Robots().contains(r->ID);
    }
    static std::string TipFor(const std::string& name) {
        return "<line-height=200%><size=30>" + name + "\n获得以下物品</size>";
    }

    std::shared_ptr<Role> hero, enemy;
};

TEST_F(AfterDuelTest, EnemyDropsReachThePlayerAfterBothWindows) {
    enemy->Drops = {Of(EM_Item::铁剑, 1), Of(EM_Item::伤药, 2)};
    const std::vector<std::string> before = Names(*hero);
    const std::string heroDrops = DropsText(*hero);
    Kill(enemy);
    auto task = duel.DuelAfter();
    EXPECT_FALSE(hero->IsActive);

    auto* tip = StepUntilOpen<UI_Tip_Controller>(400);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tipView->消息文本->text, TipFor(hero->Name));
    EXPECT_FALSE(Registered(enemy));
    tip->OnClickOK();
    auto* reward = StepUntilOpen<UI_Reward_Controller>();
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->itemUIList().size(), 2u);
    EXPECT_EQ(Names(*hero), before);  // nothing given before the last window closes
    reward->OnClickOK();
    eng->StepUntil([&task] { return task.IsDone(); }, 60);
    ASSERT_TRUE(task.IsDone());
    task.Result();

    std::vector<std::string> want = before;
    want.insert(want.end(), {"铁剑", "伤药", "伤药"});
    EXPECT_EQ(Names(*hero), want);
    EXPECT_EQ(DropsText(*hero), heroDrops);
    EXPECT_EQ(data.LastDeadRoleInfo.faction, EM_Faction::敌人);
    EXPECT_FALSE(data.LastDeadRoleInfo.isPlayer);
    EXPECT_EQ(data.LastDeadRoleInfo.deadPosition, (Vector2Int{2, 1}));
    EXPECT_TRUE(data.LastDeadRoleKillerInfo.isPlayer);
    EXPECT_EQ(data.LastDeadRoleKillerInfo.roleID, EM_Role::齐格菲);
}

TEST_F(AfterDuelTest, AFallenPlayersPackageGoesIntoTheEnemysDrops) {
    hero->Package.Clear();
    for (EM_Item id : {EM_Item::铁剑, EM_Item::伤药, EM_Item::伤药})
        hero->AddItem(std::make_shared<Item>(SO_Item::DB().At(id)));
    enemy->Drops = {Of(EM_Item::伤药, 1)};
    enemy->Package.Clear();
    Kill(hero);
    auto task = duel.DuelAfter();
    const auto seen = CloseEveryWindow(task);
    ASSERT_TRUE(task.IsDone());
    task.Result();
    EXPECT_EQ(seen, (std::vector<std::string>{TipFor(enemy->Name), "reward: 铁剑 伤药 伤药"}));
    EXPECT_EQ(hero->ItemCountInPackage(), 0);
    EXPECT_TRUE(Registered(hero));
    EXPECT_EQ(Names(*enemy), (std::vector<std::string>{"铁剑", "伤药", "伤药"}));
    EXPECT_EQ(DropsText(*enemy), "伤药x3 铁剑x1 ");
}

TEST_F(AfterDuelTest, TemporaryMembersAndSaveBooks) {
    SO_OriginRole origin = Origin(EM_Role::克蕾儿, EM_Faction::玩家);
    origin.tempRole = true;
    auto temp = roles.NewRole(origin, {1, 2}, true);
    temp->UsableSkills.clear();
    const int tempItems = temp->ItemCountInPackage();
    const int heroItems = hero->ItemCountInPackage();

    // A temporary member's kill: the drops go to the party member named for it, the tip names that unit.
    enemy->Drops = {Of(EM_Item::伤药, 1), Of(EM_Item::记忆之书, 2)};
    duel.challenger = temp;
    Kill(enemy);
    data.SaveBook = 1;
    auto task = duel.DuelAfter();
    auto seen = CloseEveryWindow(task);
    ASSERT_TRUE(task.IsDone());
    task.Result();
    EXPECT_EQ(seen, (std::vector<std::string>{TipFor(hero->Name), "reward: 伤药 记忆之书"}));
    EXPECT_EQ(temp->ItemCountInPackage(), tempItems);
    EXPECT_EQ(hero->ItemCountInPackage(), heroItems + 1);  // the save books raise the count instead
    EXPECT_EQ(data.SaveBook, 3);

    // A fallen temporary member hands over nothing.
    auto other = Unit(EM_Role::Soldier_战士, EM_Faction::敌人, {2, 2});
    other->Package.Clear();
    duel.challenger = other;
    duel.acceptor = temp;
    Kill(temp);
    auto second = duel.DuelAfter();
    seen = CloseEveryWindow(second);
    ASSERT_TRUE(second.IsDone());
    second.Result();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(other->ItemCountInPackage(), 0);
    EXPECT_EQ(temp->ItemCountInPackage(), tempItems);
}

TEST_F(AfterDuelTest, BothDead) {
    struct Case {
        const char* name;
        bool playerChallenges;
        std::vector<std::string> windows;
        std::vector<std::string> heroItems;
        bool logsKeptPackage;
    } cases[] = {
        // The enemy falls first and its drops reach the dead hero, still in the party; then the hero
        // falls and nobody is left to take its package.
        {"player challenges", true, {"tip 齐格菲", "reward: 伤药"}, {"铁剑", "伤药"}, true},
        // The hero falls first: its package goes to the dead enemy, still registered; then the enemy
        // falls and everything comes back to the hero, still in the party.
        {"enemy challenges",
         false,
         {"tip 士兵", "reward: 铁剑", "tip 齐格菲", "reward: 伤药 铁剑"},
         {"伤药", "铁剑"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero = Unit(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
        enemy = Unit(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
        hero->Package.Clear();
        hero->AddItem(std::make_shared<Item>(SO_Item::DB().At(EM_Item::铁剑)));
        enemy->Package.Clear();
        enemy->Drops = {Of(EM_Item::伤药, 1)};
        duel.challenger = c.playerChallenges ? hero : enemy;
        duel.acceptor = c.playerChallenges ? enemy : hero;
        Kill(hero);
        Kill(enemy);
        engine::LogCapture log;
        auto task = duel.DuelAfter();
        std::vector<std::string> seen = CloseEveryWindow(task);
        ASSERT_TRUE(task.IsDone());
        task.Result();
        for (auto& s : seen)
            if (s.rfind("<line", 0) == 0)
                s = "tip " + s.substr(std::string("<line-height=200%><size=30>").size(), s.find('\n') - 27);
        EXPECT_EQ(seen, c.windows);
        EXPECT_EQ(Names(*hero), c.heroItems);
        EXPECT_FALSE(Registered(enemy));
        EXPECT_TRUE(Registered(hero));
        EXPECT_EQ(log.Contains("的物品无人接收"), c.logsKeptPackage);
        roles.Clear();
    }
}

TEST_F(AfterDuelTest, DeathOnTheMapBlinksFadesAndRemoves) {
    UI_Role_View* view = enemy->ViewRoot.get();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->spriteRenderer, nullptr);
    engine::Ref<engine::SpriteRenderer> sprite(view->spriteRenderer);
    const float alpha = view->spriteRenderer->color.a;
    Kill(enemy);
    auto task = duel.DuelAfter();
    int hiddenRuns = 0, frames = 0, removedAt = -1;
    bool wasVisible = true;
    float lastAlpha = alpha;
    bool fading = true;
    while (!task.IsDone() && frames < 400) {
        eng->Step();
        ++frames;
        if (engine::SpriteRenderer* r = sprite.get()) {
            if (wasVisible && !r->enabled()) ++hiddenRuns;
            wasVisible = r->enabled();
            if (r->color.a > lastAlpha) fading = false;
            lastAlpha = r->color.a;
        } else if (removedAt < 0) {
            removedAt = frames;
        }
    }
    ASSERT_TRUE(task.IsDone());
    task.Result();
    EXPECT_TRUE(fading);
    EXPECT_GE(hiddenRuns, 10);
    EXPECT_FALSE(Registered(enemy));
    // 1.5 s at 64 frames a second, then at most 0.2 s of the death mark's wait.
    EXPECT_GE(removedAt, 96);
    EXPECT_LE(removedAt, 98);
    EXPECT_LE(frames - removedAt, 14);
}

TEST_F(AfterDuelTest, AfterDuelSkillsInOrderAndAFailureFailsTheStep) {
    auto first = std::make_shared<ProbeSkill>(EM_Skill::无);
    auto second = std::make_shared<ProbeSkill>(EM_Skill::二连击);
    Feature_Skill::DB.Set(EM_Skill::无, first);
    Feature_Skill::DB.Set(EM_Skill::二连击, second);
    std::vector<std::string> ran;
    first->after = [&ran](std::shared_ptr<Role> me) { ran.push_back("无 " + me->Name); };
    second->after = [&ran](std::shared_ptr<Role> me) { ran.push_back("二连击 " + me->Name); };
    hero->UsableSkills = {EM_Skill::二连击, EM_Skill::无};
    enemy->UsableSkills = {EM_Skill::无};
    {
        auto task = duel.DuelAfter();
        ASSERT_TRUE(task.IsDone());
        task.Result();
        EXPECT_EQ(
            ran, (std::vector<std::string>{"二连击 " + hero->Name, "无 " + hero->Name, "无 " + enemy->Name}));
    }
    ran.clear();
    second->after = [](std::shared_ptr<Role>) { throw std::runtime_error("坏了"); };
    engine::LogCapture log;
    auto task = duel.DuelAfter();
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(log.Contains("决斗结束后技能出错: " + hero->Name + " 的 二连击: 坏了"));
}

}  // namespace
}  // namespace duel_tests
