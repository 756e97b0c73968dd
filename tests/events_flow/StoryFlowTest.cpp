// Plays the whole game headless from a new game to level 1's first story line: the level-title
// animation ends, the opening event fires once, the turn flow stands paused under the dialogue with
// 维洛's line, and after every line and the objectives tip are closed the player's first turn opens
// with the tutorial's five pages, and once it is closed the player's turn begins.
#include <gtest/gtest.h>

#include "Feature/Feature_Event.h"
#include "Feature/Feature_Setting.h"
#include "UI/Menu/UI_Study_Controller.h"
#include "UI/Window/UI_Dialog_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/FlowFixture.h"

namespace events_flow_tests {
namespace {

using namespace Marovane::Runtime;

class StoryFlowTest : public flow_tests::FlowTest {
protected:
    template <class T>
    T* Open() {
        for (const auto& kv : Global::UI->UI->Window().uiPool())
            if (kv.second.isOpen)
                if (auto* w = dynamic_cast<T*>(kv.second.window.get())) return w;
        return nullptr;
    }
};

TEST_F(StoryFlowTest, ANewGameOpensWithTheStory) {
    Global::SETTING->SetData().关卡剧情 = true;
    Global::SETTING->SetData().新手教程 = true;
    Global::DATA->StartNewGame();
    auto r = driver->StepUntil([&] { return Open<UI_Dialog_Controller>() != nullptr; }, 1500);
    ASSERT_TRUE(r.satisfied) << "no dialogue after " << r.frames << " frames, in " << State();
    EXPECT_EQ(Global::DATA->CurrentLevelID, 1);
    EXPECT_EQ(Global::EVENT->gameEvents.At(1)->handleCount, 1);
    EXPECT_TRUE(Global::OPERATE->FSM.IsPause);
    auto* dialog = Open<UI_Dialog_Controller>();
    EXPECT_EQ(dialog->dialogView->左对话框人物名称->text, "维洛");

    // Every line, the tip and the tutorial of the player's first turn closed: the player's turn begins.
    int lines = 0;
    std::string tip;
    std::vector<std::string> pages;
    auto done = driver->StepUntil(
        [&] {
            if (auto* d = Open<UI_Dialog_Controller>()) {
                if (!d->isWordTyping()) return false;
                Ostrel::Utility::MobileInputUtil::isClickBegin = true;
                driver->Step();
                Ostrel::Utility::MobileInputUtil::isClickBegin = false;
                if (d->dialogView->关闭->interactable) {
                    d->OnClickOK();
                    ++lines;
                }
            } else if (auto* t = Open<UI_Tip_Controller>()) {
                tip = t->tipView->消息文本->text;
                t->OnClickOK();
            } else if (auto* s = Open<UI_Study_Controller>()) {
                EXPECT_EQ(lines, 4) << "the tutorial before the opening story's end";
                for (const auto& page : s->studyDataList)
                    pages.push_back(page.description.substr(0, page.description.find("】") + std::string("】").size()));
                s->view->关闭->onClick.Invoke();
            }
            return State() == "State_SelectTerrain";
        },
        3000);
    ASSERT_TRUE(done.satisfied) << "still in " << State();
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(tip, "胜利条件: 击败敌将维洛\n失败条件: 齐格菲阵亡");
    EXPECT_EQ(pages, (std::vector<std::string>{"【移动】", "【攻击】", "【物品与治疗】", "【结束回合】", "【整备】"}));
    EXPECT_EQ(Global::EVENT->gameEvents.At(5)->handleCount, 1);
    EXPECT_FALSE(Global::OPERATE->FSM.IsPause);
}

}  // namespace
}  // namespace events_flow_tests
