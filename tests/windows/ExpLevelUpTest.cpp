// Pins the experience and level-up windows: the bar's fill times for gains 0, 1, 3 and 30 and the
// texts of a gain within a level, the chain of a gain that crosses a level (the first window's
// texts, its close by itself, the level-up window closable once its jingle is over, the second
// window for the rest, the final level and experience, the wait released only after the last close),
// the level-up window's gain strings for gains 0 and 2, and the unit's full attributes restored on
// its close.
#include <gtest/gtest.h>

#include "UI/Window/UI_Exp_Controller.h"
#include "UI/Window/UI_LevelUp_Controller.h"
#include "WindowsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTypewriter.h"

namespace windows_tests {
namespace {

using Ostrel::Utility::ClassId;

engine::Task<void> AwaitExp(UI_Exp_Controller* w, bool* done) {
    co_await w->AsyncWaitClick();
    *done = true;
}

std::vector<std::string> Texts(const UI_Exp_View& v) {
    return {v.等级->text, v.原经验值->text, v.变动值->text, v.变动后经验值->text};
}

class ExpTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        unit = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家, 5), {1, 1}, true);
        ASSERT_NE(unit, nullptr);
    }
    bool IsOpen(const ClassId& id) { return windows().IsOpen(id); }
    std::shared_ptr<Role> unit;
};

TEST_F(ExpTest, GainWithinALevelFillsTheBarAndWaitsForTheClose) {
    struct Case {
        int gain;
        float duration;
    };
    for (const Case& c : {Case{0, 0.1f}, Case{1, 0.1f}, Case{3, 0.3f}, Case{30, 0.5f}}) {
        SCOPED_TRACE(c.gain);
        unit->Exp = 50;
        auto* w = windows().Open<UI_Exp_Controller>(UI_Exp_Controller::ExpParam(unit, c.gain));
        EXPECT_EQ(unit->Exp, 50 + c.gain);  // granted inside the opening
        EXPECT_FLOAT_EQ(w->fillDuration(), c.duration);
        EXPECT_EQ(Texts(*w->expView),
                  (std::vector<std::string>{"5", "50", std::to_string(c.gain), std::to_string(50 + c.gain)}));
        EXPECT_EQ(w->expView->名称->text, unit->Name);
        EXPECT_FALSE(w->expView->关闭->interactable);
        EXPECT_FALSE(w->expView->等待点击->activeSelf());
        bool done = false;
        auto wait = AwaitExp(w, &done);
        StepSeconds(c.duration + 0.05);
        EXPECT_FLOAT_EQ(w->GetExpUI(), float(50 + c.gain));
        EXPECT_TRUE(w->expView->关闭->interactable);
        EXPECT_TRUE(w->expView->等待点击->activeSelf());
        Step(20);
        EXPECT_FALSE(done);
        w->OnClickOK();
        EXPECT_FALSE(IsOpen(ClassId::Of<UI_Exp_Controller>()));
        Step(14);
        EXPECT_TRUE(done);
    }
}

TEST_F(ExpTest, GainThatCrossesALevelChainsLevelUpAndTheRest) {
    unit->Exp = 50;
    auto* w = windows().Open<UI_Exp_Controller>(UI_Exp_Controller::ExpParam(unit, 70));
    bool done = false;
    auto wait = AwaitExp(w, &done);
    EXPECT_EQ(Texts(*w->expView), (std::vector<std::string>{"5", "50", "70", "120"}));
    EXPECT_FLOAT_EQ(w->fillDuration(), 0.5f);
    EXPECT_EQ(unit->Level, 6);
    w->OnClickOK();  // the close stays disabled while the bar fills to the level
    EXPECT_TRUE(IsOpen(ClassId::Of<UI_Exp_Controller>()));
    StepSeconds(0.55);
    EXPECT_FALSE(IsOpen(ClassId::Of<UI_Exp_Controller>()));
    ASSERT_TRUE(IsOpen(ClassId::Of<UI_LevelUp_Controller>()));
    auto* up = dynamic_cast<UI_LevelUp_Controller*>(
        windows().uiPool().Find(typeid(UI_LevelUp_Controller))->window.get());
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->levelUpView->rows[0].current->text, "5");
    // Without a jingle to play the window is closable from its first frame.
    Step();
    EXPECT_TRUE(up->levelUpView->关闭->interactable);
    up->OnClickOK();
    Step(14);
    ASSERT_TRUE(IsOpen(ClassId::Of<UI_Exp_Controller>()));
    EXPECT_EQ(Texts(*w->expView), (std::vector<std::string>{"6", "0", "20", "20"}));
    EXPECT_FLOAT_EQ(w->fillDuration(), 0.5f);
    StepSeconds(0.55);
    EXPECT_FALSE(done);
    w->OnClickOK();
    Step(14);
    EXPECT_TRUE(done);
    EXPECT_EQ(unit->Level, 6);
    EXPECT_EQ(unit->Exp, 20);
}

TEST_F(ExpTest, LevelUpShowsTheGainsOfTheLevelAloneAndRestoresTheUnit) {
    EXPECT_EQ(UI_LevelUp_Controller::LevelUpTipText(0), "");
    EXPECT_EQ(UI_LevelUp_Controller::LevelUpTipText(-1), "");
    EXPECT_EQ(UI_LevelUp_Controller::LevelUpTipText(2), "{size a=4}<level>+2</level>{/size}");

    unit->Level = 6;
    unit->RefreshRoleAttribute(6, true, true, true, true, true);
    const int fullStrength = unit->九维力量, fullHp = unit->九维生命值上限;
    unit->RefreshRoleAttribute(5, false, false, false, false, false);
    const std::array<int, 9> before = {unit->九维生命值上限, unit->九维行动点,   unit->九维力量,
                                       unit->九维魔力,       unit->九维技巧,     unit->九维敏捷,
                                       unit->九维物理抗性,   unit->九维魔法抗性, unit->九维幸运};
    unit->RefreshRoleAttribute(6, false, false, false, false, false);
    const std::array<int, 9> after = {unit->九维生命值上限, unit->九维行动点,   unit->九维力量,
                                      unit->九维魔力,       unit->九维技巧,     unit->九维敏捷,
                                      unit->九维物理抗性,   unit->九维魔法抗性, unit->九维幸运};
    unit->RefreshRoleAttribute(6, true, true, true, true, true);

    auto* up = windows().Open<UI_LevelUp_Controller>(unit);
    ASSERT_TRUE(up->isOpened());
    const auto& players = up->players();
    EXPECT_EQ(players[0]->shownText(), "+1");
    ASSERT_EQ(players[0]->tags().size(), 4u);
    EXPECT_EQ(players[0]->tags()[0].name, "size");
    EXPECT_EQ(players[0]->tags()[1].name, "level");
    int grown = 0;
    for (size_t i = 0; i < 9; ++i) {
        const int gain = after[i] - before[i];
        EXPECT_EQ(up->levelUpView->rows[i + 1].current->text, std::to_string(before[i]));
        EXPECT_EQ(players[i + 1]->shownText(), gain > 0 ? "+" + std::to_string(gain) : "") << i;
        grown += gain > 0;
    }
    EXPECT_GT(grown, 0);
    EXPECT_EQ(unit->九维力量, after[2]);  // the level's growth alone while open
    Step();
    up->OnClickOK();
    EXPECT_FALSE(up->isOpened());
    EXPECT_EQ(unit->九维力量, fullStrength);
    EXPECT_EQ(unit->九维生命值上限, fullHp);
    for (auto* p : players) EXPECT_EQ(p->shownText(), "");
}

TEST_F(ExpTest, WrongContentsAreRefused) {
    bool done = false;
    auto* up = windows().Open<UI_LevelUp_Controller>(std::string("x"));
    EXPECT_FALSE(up->isOpened());
    auto wait = up->AsyncWaitClick();
    EXPECT_TRUE(wait.IsDone());
    auto* w = windows().Open<UI_Exp_Controller>(std::string("x"));
    auto waitExp = AwaitExp(w, &done);
    EXPECT_TRUE(done);  // never started: nothing to wait for
}

}  // namespace
}  // namespace windows_tests
