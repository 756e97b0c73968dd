// Pins the notice, question and reward windows: the order of a tip's OK actions and its wait (OK
// first, the earlier opener's action kept when the tip is opened again, the wait released only by
// the close), the bonus tip's text, the question's OK and Cancel with the terrain message, and the
// reward list rebuilt on every opening; the skill tip's text and a content of no listed kind.
#include <gtest/gtest.h>

#include "DataBase/SO_Item.h"
#include "DataBase/SO_Skill.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/View/UI_SkillIcon_View.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Reward_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "WindowsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace windows_tests {
namespace {

engine::Task<void> AwaitTip(UI_Tip_Controller* tip, std::vector<std::string>* log, std::string name) {
    co_await tip->AsyncWaitClick();
    log->push_back(name + " released");
}

using Log = std::vector<std::string>;

TEST_F(WindowsTest, TipRunsEveryOpenersOkInOrderBeforeReleasingTheWaits) {
    Log log;
    auto* tip = windows().Open<UI_Tip_Controller>(std::string("第一条"));
    tip->OK = [&] { log.push_back("first OK"); };
    auto first = AwaitTip(tip, &log, "first");
    // Opened again before the player closed it: the first opener's action still runs.
    windows().Open<UI_Tip_Controller>(std::string("第二条"));
    tip->OK = [&] { log.push_back("second OK"); };
    auto second = AwaitTip(tip, &log, "second");
    Step(30);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tip->tipView->消息文本->text, "第二条");
    tip->tipView->关闭->Click();
    EXPECT_EQ(log, (Log{"first OK", "second OK"}));
    Step(14);  // the waits look every 200 ms
    EXPECT_EQ(log, (Log{"first OK", "second OK", "first released", "second released"}));
    // An OK set for one opening never runs for the next.
    windows().Open<UI_Tip_Controller>(std::string("第三条"));
    tip->OnClickOK();
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(terrain, (std::vector<bool>{false, false, false}));
}

TEST_F(WindowsTest, TipOkThatOpensTheTipAgainChainsTheNextNotice) {
    Log log;
    auto* tip = windows().Open<UI_Tip_Controller>(std::string("武器损坏"));
    tip->OK = [&] {
        log.push_back("OK 1");
        windows().Open<UI_Tip_Controller>(std::string("眩晕"));
        tip->OK = [&] { log.push_back("OK 2"); };
    };
    auto first = AwaitTip(tip, &log, "first");
    tip->OnClickOK();
    Step(14);
    EXPECT_EQ(log, (Log{"OK 1", "first released"}));
    EXPECT_TRUE(tip->opened());
    EXPECT_TRUE(tip->tipView->等待点击->activeSelf());
    EXPECT_EQ(tip->tipView->消息文本->text, "眩晕");
    auto second = AwaitTip(tip, &log, "second");
    tip->OnClickOK();
    Step(14);
    EXPECT_EQ(log, (Log{"OK 1", "first released", "OK 2", "second released"}));
    EXPECT_FALSE(tip->opened());
}

TEST_F(WindowsTest, WaitStartedAfterTheCloseCompletesAtOnce) {
    auto* tip = windows().Open<UI_Tip_Controller>(std::string("x"));
    tip->OnClickOK();
    auto wait = tip->AsyncWaitClick();
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(WindowsTest, BonusTipShowsTheCallersTextInBonusMode) {
    const std::string text = "【愤怒】\t2 层\n\n攻击力提升";
    auto* tip = windows().Open<UI_Tip_Controller>(UI_Tip_Controller::BonusTip{EM_Bonus::愤怒, text});
    EXPECT_EQ(tip->tipView->描述文本->text, text);
    EXPECT_TRUE(tip->tipView->描述文本->enabled());
    EXPECT_FALSE(tip->tipView->消息文本->enabled());
    EXPECT_TRUE(tip->tipView->图标->gameObject()->activeSelf());
}

TEST_F(WindowsTest, SkillTipShowsNameAndNormalDescriptionAndOtherContentKeepsTheLook) {
    const auto& skill = *SO_Skill::DB().Values()[1];
    auto* tip = windows().Open<UI_Tip_Controller>(skill.ID);
    EXPECT_EQ(tip->tipView->描述文本->text, skill.displayName + " : " + skill.normalDescription);
    EXPECT_TRUE(tip->tipView->图标->gameObject()->activeSelf());
    EXPECT_NE(tip->tipView->图标->技能图标->sprite, nullptr);
    EXPECT_FALSE(tip->tipView->图标->觉醒->enabled());
    tip->OnClickOK();
    // A content of no listed kind changes neither mode nor text, but shows the marker again.
    windows().Open<UI_Tip_Controller>(true);
    EXPECT_EQ(tip->tipView->描述文本->text, skill.displayName + " : " + skill.normalDescription);
    EXPECT_TRUE(tip->tipView->描述文本->enabled());
    EXPECT_TRUE(tip->tipView->等待点击->activeSelf());
}

TEST_F(WindowsTest, QuestionRunsTheChosenActionThenCloses) {
    struct Case {
        bool ok;
        Log expected;
    };
    for (const Case& c : {Case{true, {"OK"}}, Case{false, {"Cancel"}}}) {
        Log log;
        terrain.clear();
        auto* q = windows().Open<UI_Message_Controller>(std::string("<color=red>确定要结束回合吗?</color>"));
        q->OK = [&] {
            log.push_back("OK");
            EXPECT_TRUE(windows().IsOpen(Ostrel::Utility::ClassId::Of<UI_Message_Controller>()));
        };
        q->Cancel = [&] { log.push_back("Cancel"); };
        EXPECT_EQ(q->messageView->弹窗文本->text, "<color=red>确定要结束回合吗?</color>");
        (c.ok ? q->messageView->确定 : q->messageView->取消)->Click();
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(windows().IsOpen(Ostrel::Utility::ClassId::Of<UI_Message_Controller>()));
        // Message 5, hide, on opening; away from the map screen nothing on closing.
        EXPECT_EQ(terrain, (std::vector<bool>{false}));
        EXPECT_EQ(int(EM_MessageID::SwitchTerrainDisplayInMap), 5);
    }
}

TEST_F(WindowsTest, RewardListIsRebuiltOnEveryOpening) {
    const auto& items = SO_Item::DB();
    ASSERT_GE(items.size(), 2u);
    auto a = items.Values()[0], b = items.Values()[1];
    auto* w = windows().Open<UI_Reward_Controller>(std::vector<Reward>{{a, 3}, {b, 1}, {a, 2}});
    ASSERT_EQ(w->itemUIList().size(), 3u);
    EXPECT_EQ(w->itemUIList()[0]->物品名称->text, a->名称);
    EXPECT_EQ(w->itemUIList()[0]->物品数量->text, "X 3");
    EXPECT_EQ(w->itemUIList()[2]->物品数量->text, "X 2");
    w->OnClickOK();
    auto* first = w->itemUIList()[0];
    windows().Open<UI_Reward_Controller>(std::vector<Reward>{{b, 5}});
    ASSERT_EQ(w->itemUIList().size(), 1u);
    EXPECT_EQ(w->itemUIList()[0], first);  // reused in creation order
    EXPECT_EQ(first->物品名称->text, b->名称);
    EXPECT_EQ(first->物品数量->text, "X 5");
    EXPECT_EQ(w->rewardView->物品列表->children().size(), 1u);
    EXPECT_EQ(w->rewardView->对象池->children().size(), 3u);  // the template and the two spare entries
    bool released = false;
    auto wait = [](UI_Reward_Controller* r, bool* done) -> engine::Task<void> {
        co_await r->AsyncWaitClick();
        *done = true;
    }(w, &released);
    w->rewardView->closeButtonOutBox->Click();
    Step(14);
    EXPECT_TRUE(released);
}

}  // namespace
}  // namespace windows_tests
