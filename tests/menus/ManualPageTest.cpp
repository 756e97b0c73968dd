// Pins the manual page: each opening starts on the attribute tab with the other tabs' contents
// hidden (also after another tab was left shown); the skill tab lists every skill but 无 in the
// table's order with its composed texts, and choosing it twice gives the same entries, not twice
// as many; the affix tab likewise; the current tab's button alone wears the highlighted skin.
#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Skill.h"
#include "UI/Menu/UI_Manual_Controller.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "menus/MenusFixture.h"

namespace menus_tests {
namespace {

// Each test begins with the manual open from the main menu. Tab indices follow manualDataList: 0
// is the attribute tab, 1 the skill tab, 2 the affix tab.
class ManualPageTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        auto* menu = ToMainMenu();
        ASSERT_NE(menu, nullptr);
        Press(*menu, "游戏手册");
        manual = Page<UI_Manual_Controller>();
        ASSERT_NE(manual, nullptr);
        // Tab() indexes this list without a check of its own, so a wrong count has to stop the
        // test here, before its body runs.
        ASSERT_EQ(manual->view->manualDataList.size(), 3u);
    }
    const UI_Manual_View::ManualData& Tab(int i) { return manual->view->manualDataList[i]; }
    // One flag per tab in list order: {false, true, false} means that only the skill tab's
    // contents are shown.
    std::vector<bool> Shown() {
        std::vector<bool> s;
        for (const auto& tab : manual->view->manualDataList) s.push_back(tab.root->activeSelf());
        return s;
    }
    UI_Manual_Controller* manual = nullptr;
};

TEST_F(ManualPageTest, OpensOnTheAttributeTab) {
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    // Leaves the skill tab shown at closing, so the reopened page has something to reset.
    Tab(1).button->onClick.Invoke();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    manual->Close();
    Press(*Page<UI_MainMenu_Controller>(), "游戏手册");
    // The same controller comes back, so whatever tab state it kept could survive the closing; the
    // next check shows that it does not.
    EXPECT_EQ(Page<UI_Manual_Controller>(), manual);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(ManualPageTest, TheSkillAndAffixTabsListTheTablesOnce) {
    // Kept in table order, because the first and last entries of the page are compared with the
    // two ends of this list.
    std::vector<std::shared_ptr<const SO_Skill>> skills;
    for (const auto& s : SO_Skill::DB().Values())
        if (s->ID != EM_Skill::无) skills.push_back(s);
    ASSERT_FALSE(skills.empty());
    for (int round = 0; round < 2; ++round) {
        Tab(1).button->onClick.Invoke();
        // With n skills, a second click that appended would give 2n. Stopping here also keeps
        // front() and back() below off an empty list.
        ASSERT_EQ(manual->skillManualList.size(), skills.size());
    }
    const auto& first = *manual->skillManualList.front();
    EXPECT_EQ(first.skillName->text, skills[0]->displayName + "『" + skills[0]->triggerDescription + "』");
    EXPECT_EQ(first.skillNormalDescription->text, "【未觉醒】" + skills[0]->normalDescription);
    EXPECT_EQ(first.skillAwakenDescription->text, "【觉醒后】" + skills[0]->awakenedDescription);
    EXPECT_EQ(manual->skillManualList.back()->skillSpecial->text, skills.back()->specialDescription);

    size_t affixes = 0;
    // The comparison is evaluated before the addition, so each affix other than 无 adds 1.
    for (const auto& a : SO_Affix::DB().Values()) affixes += a->ID != EM_Affix::无;
    Tab(2).button->onClick.Invoke();
    Tab(2).button->onClick.Invoke();
    EXPECT_EQ(manual->affixManualList.size(), affixes);
    EXPECT_EQ(manual->skillManualList.size(), skills.size()) << "kept while hidden";
}

TEST_F(ManualPageTest, OnlyTheCurrentTabIsHighlighted) {
    // Names the skin each tab button wears. A missing view, image or sprite reads as "" and a
    // foreign sprite as its own name, so a failed comparison shows what was there.
    auto skins = [&] {
        std::vector<std::string> out;
        for (const auto& tab : manual->view->manualDataList) {
            const auto* view = tab.buttonView;
            if (!view || !view->物品按钮图标 || !view->物品按钮图标->sprite) {
                out.push_back("");
                continue;
            }
            const std::string name = view->物品按钮图标->sprite->name;
            out.push_back(name == e.rt().graphics().LoadSprite(view->高亮)->name   ? "高亮"
                          : name == e.rt().graphics().LoadSprite(view->默认)->name ? "默认"
                                                                                   : name);
        }
        return out;
    };
    EXPECT_EQ(skins(), (std::vector<std::string>{"高亮", "默认", "默认"}));
    // Tab 0 is current at first, so going 2, 1, 0 makes every click a real change; for 2 the
    // expected skins are 默认, 默认, 高亮.
    for (int chosen : {2, 1, 0}) {
        SCOPED_TRACE(chosen);
        Tab(chosen).button->onClick.Invoke();
        std::vector<std::string> want(3, "默认");
        want[size_t(chosen)] = "高亮";
        EXPECT_EQ(skins(), want);
    }
    Tab(2).button->onClick.Invoke();
    manual->Close();
    Press(*Page<UI_MainMenu_Controller>(), "游戏手册");
    EXPECT_EQ(skins(), (std::vector<std::string>{"高亮", "默认", "默认"}));
}

}  // namespace
}  // namespace menus_tests
