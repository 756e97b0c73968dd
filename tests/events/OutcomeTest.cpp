// Pins the outcome actions through level 1's own event file: victory over 维洛 (its last words, the
// banner, the five tips in order with the money added only once the money tip is closed, the hero's
// reward tip and window, the new shop items' tips, the loading bar over the switch and the
// preparation page current), defeat when 齐格菲 falls (the banner, the game cleared away and the
// main menu current again), and the save form's dialogue for an event the level lacks.
#include <gtest/gtest.h>

#include "Feature/Feature_Save.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Menu/UI_MainMenu_Controller.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/Window/UI_Clear_Controller.h"
#include "UI/Window/UI_Dialog_Controller.h"
#include "UI/Window/UI_Reward_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "events/EventsFixture.h"

namespace events_tests {
namespace {

class OutcomeTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        Global::SAVE = &save;
        events.Init();  // level 1's events from the content
        hero = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家), {2, 2}, true);
        roles.NewRole(Origin(EM_Role::维洛, EM_Faction::敌人), {21, 17}, true);
    }
    void TearDown() override {
        Global::SAVE = nullptr;
        EventsTest::TearDown();
    }
    // Steps the run, answering each window the way a player does, and notes what was shown:
    // "dialogue", "banner", "tip:TEXT (money M)", "reward", "loading".
    void Play(engine::Task<void>& run, int budget = 4000) {
        std::string last;
        for (int f = 0; f < budget && !run.IsDone(); ++f) {
            std::string now;
            if (auto* d = OpenWindow<UI_Dialog_Controller>()) {
                now = "dialogue";
                Ostrel::Utility::MobileInputUtil::isClickBegin = true;
                Step();
                Ostrel::Utility::MobileInputUtil::isClickBegin = false;
                d->OnClickOK();
            } else if (auto* r = OpenWindow<UI_Reward_Controller>()) {
                now = "reward";
                r->OnClickOK();
            } else if (auto* t = OpenWindow<UI_Tip_Controller>()) {
                now = "tip:" + t->tipView->消息文本->text + " (money " + std::to_string(data.Money) + ")";
                t->OnClickOK();
            } else if (OpenWindow<UI_Clear_Controller>()) {
                now = "banner";
            } else if (OpenWindow<UI_LoadingBar_Controller>()) {
                now = "loading";
            }
            if (!now.empty() && now != last) shown.push_back(now);
            last = now;
            Step();
        }
        ASSERT_TRUE(run.IsDone());
    }
    void Die(EM_Role who, bool isPlayer) {
        data.LastDeadRoleInfo = {};
        data.LastDeadRoleInfo.roleID = who;
        data.LastDeadRoleInfo.isPlayer = isPlayer;
    }

    Feature_Save save;
    std::shared_ptr<Role> hero;
    std::vector<std::string> shown;
};

TEST_F(OutcomeTest, WinningLevelOne) {
    ui.UI->Panel().Open<UI_Map_Controller>();
    data.Money = 100;
    Die(EM_Role::维洛, false);
    auto run = events.Execute(EM_GameEvent_TriggerTime::角色死亡时);
    Play(run);
    const std::vector<std::string> expected = {
        "dialogue",
        "banner",
        "tip:游戏说明 (money 100)",
        "tip:每关过后获得的任务报酬会自动放在齐格菲身上。 (money 100)",
        "tip:获得以下任务报酬！ (money 100)",
        "tip:获取 <color=yellow>500</color> 金币 (money 100)",
        "tip:<line-height=200%><size=30>齐格菲\n获得以下物品</size> (money 600)",
        "reward",
        "tip:商店新售以下物品 (money 600)",
        "tip:" + data.GetNewSaleItem() + " (money 600)",
        "loading",
    };
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(data.GameClear);
    EXPECT_EQ(data.Money, 600);
    EXPECT_EQ(Count(3), 1);
    EXPECT_NE(dynamic_cast<UI_Prepare_Controller*>(ui.UI->Panel().current()), nullptr);
    EXPECT_EQ(OpenWindow<UI_LoadingBar_Controller>(), nullptr);
    // The run stopped after the deciding event: the defeat event was not looked at.
    EXPECT_EQ(Count(4), 0);
}

TEST_F(OutcomeTest, LosingLevelOneReturnsToTheMainMenu) {
    ui.UI->Panel().Open<UI_MainMenu_Controller>();
    ui.UI->Panel().Open<UI_Map_Controller>();
    Die(EM_Role::齐格菲, true);
    auto run = events.Execute(EM_GameEvent_TriggerTime::角色死亡时);
    Play(run);
    EXPECT_EQ(shown, (std::vector<std::string>{"dialogue", "banner"}));
    EXPECT_TRUE(data.GameOver);
    EXPECT_FALSE(data.GameClear);
    EXPECT_TRUE(roles.Players().empty());
    EXPECT_TRUE(roles.Robots().empty());
    EXPECT_NE(dynamic_cast<UI_MainMenu_Controller*>(ui.UI->Panel().current()), nullptr);
    EXPECT_EQ(Count(4), 1);
    EXPECT_EQ(Count(3), 0);
}

TEST_F(OutcomeTest, ASaveNamingAnUnknownEventShowsTheErrorAndQuits) {
    engine::LogCapture log;
    auto run = events.Init(std::vector<SaveVector2Int>{{2, 1}, {9, 1}});
    const std::string text = "错误！关卡 1 中无法找到事件 9, 你是不是修改存档了？！";
    EXPECT_TRUE(log.Contains(text));
    auto* d = OpenWindow<UI_Dialog_Controller>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->dialogView->左对话框人物名称->text, "Ostrel");
    EXPECT_FALSE(eng->rt().quitRequested());
    Play(run);
    EXPECT_TRUE(eng->rt().quitRequested());
    EXPECT_EQ(Count(2), 1);
}

}  // namespace
}  // namespace events_tests
