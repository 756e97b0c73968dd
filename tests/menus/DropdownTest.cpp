// Pins the drop-down list and the desktop settings page's two lists: at 1/60 s a list of six opens
// from 0 in steps of about 52.7 and is set to 316 exactly, and folds 316, about 52.7, about -210.7,
// then 0; a fold after a long frame (0.1 s and more) still ends; choosing the current entry (or one
// with the same text) raises nothing and folds, another raises its index; the page lists the frame
// rates and the 16:9 resolutions of the display, shows the current ones, applies a choice only when
// it differs from the current one and folds both lists on close.
#include <string>
#include <vector>

#include "UI/Menu/Mono_Dropdown.h"
#include "UI/Menu/UI_Setting_Controller.h"
#include "UI/Screen/ScreenUtil_RefreshRate.h"
#include "UI/Screen/ScreenUtil_Resolution.h"
#include "menus/MenusFixture.h"

namespace menus_tests {
namespace {

using Ostrel::UI::ScreenUtil;
using Ostrel::UI::ScreenUtil_RefreshRate;
using Ostrel::UI::ScreenUtil_Resolution;

class DropdownTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The display offers these modes; the lists are built again from them.
        e.platform().displayModes = {{1280, 720, 60, 1},  {1366, 768, 60, 1},  {1600, 900, 60, 1},
                                     {1920, 1080, 30, 1}, {1920, 1080, 60, 1}, {1920, 1080, 144, 1},
                                     {2560, 1440, 60, 1}};
        ScreenUtil_Resolution::ResolutionIndex = -1;
        ScreenUtil_RefreshRate::RefreshRateIndex = -1;
        ScreenUtil::UpdateSupportList();
        auto* menu = ToMainMenu();
        ASSERT_NE(menu, nullptr);
        Press(*menu, "游戏设置");
        page = Page<UI_Setting_Controller>();
        ASSERT_NE(page, nullptr);
        resolutions = page->view->屏幕分辨率设置;
        rates = page->view->游戏帧率设置;
        ASSERT_NE(resolutions, nullptr);
        ASSERT_NE(rates, nullptr);
    }
    static std::vector<std::string> Texts(const Mono_Dropdown& list) {
        std::vector<std::string> out;
        for (const auto& d : list.itemDataList) out.push_back(d.text);
        return out;
    }
    // Heights after each frame until the animation ends (at most 20 frames).
    std::vector<float> Animate(Mono_Dropdown& list) {
        std::vector<float> heights;
        for (int i = 0; i < 20 && list.needUpdate; ++i) {
            driver->Step();
            heights.push_back(list.Height());
        }
        return heights;
    }
    static void ExpectHeights(const std::vector<float>& got, const std::vector<float>& want) {
        ASSERT_EQ(got.size(), want.size()) << ::testing::PrintToString(got);
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.05f) << "frame " << i + 1;
    }
    UI_Setting_Controller* page = nullptr;
    Mono_Dropdown* resolutions = nullptr;
    Mono_Dropdown* rates = nullptr;
};

TEST_F(DropdownTest, HeightSequenceAtSixtyFrames) {
    std::vector<Dropdown_ItemData> six;
    for (const char* t : {"a", "b", "c", "d", "e", "f"}) six.emplace_back(t);
    resolutions->OnOpen(six, 0);
    EXPECT_EQ(resolutions->Height(), 0);
    resolutions->dropButton->onClick.Invoke();
    EXPECT_TRUE(resolutions->IsOpen());
    EXPECT_EQ(resolutions->targetHeight, 316);
    const auto opening = Animate(*resolutions);
    ExpectHeights(opening, {52.667f, 105.333f, 158.0f, 210.667f, 263.333f, 316.0f, 316.0f});
    EXPECT_EQ(resolutions->Height(), 316.0f);
    EXPECT_EQ(resolutions->listParent->children().size(), 6u);

    resolutions->dropButton->onClick.Invoke();
    EXPECT_FALSE(resolutions->IsOpen());
    EXPECT_NEAR(resolutions->stepPosY, -263.333f, 0.05f);
    ExpectHeights(Animate(*resolutions), {52.667f, -210.667f, 0.0f});
    EXPECT_EQ(resolutions->Height(), 0.0f);
    EXPECT_FALSE(resolutions->needUpdate);

    resolutions->OnClose();  // already folded at 0: ends on the next frame
    ExpectHeights(Animate(*resolutions), {0.0f});
}

TEST_F(DropdownTest, AFoldEndsAfterALongFrame) {
    for (double frame : {0.1, 0.25, 1.0}) {
        SCOPED_TRACE(frame);
        e.platform().SetFrameTime(1.0 / 60.0);
        driver->Step();
        rates->dropButton->onClick.Invoke();
        Animate(*rates);
        ASSERT_EQ(rates->Height(), 166.0f);  // three rates
        e.platform().SetFrameTime(frame);
        driver->Step();
        rates->OnClose();
        ExpectHeights(Animate(*rates), {0.0f});
        EXPECT_FALSE(rates->needUpdate);
    }
}

TEST_F(DropdownTest, OnlyAnotherEntryRaisesTheChange) {
    std::vector<int> raised;
    rates->AddChangeListener([&](int i) { raised.push_back(i); });
    rates->OnOpen({Dropdown_ItemData("30"), Dropdown_ItemData("60"), Dropdown_ItemData("60")}, 1);
    struct Case {
        int chosen;
        std::vector<int> raised;
        std::string shown;
    };
    for (const Case& c : {Case{1, {}, "60"}, Case{2, {}, "60"}, Case{0, {0}, "30"}, Case{0, {0}, "30"}}) {
        SCOPED_TRACE(c.chosen);
        rates->dropButton->onClick.Invoke();
        ASSERT_TRUE(rates->IsOpen());
        rates->itemList[size_t(c.chosen)]->button->onClick.Invoke();
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(rates->text->text, c.shown);
        EXPECT_FALSE(rates->IsOpen());
        EXPECT_EQ(rates->targetHeight, 0);
    }
    EXPECT_THROW(rates->SetCurrent(3), std::out_of_range);
}

TEST_F(DropdownTest, ThePageListsTheDisplaysModesAndAppliesOnlyAChange) {
    EXPECT_EQ(Texts(*rates), (std::vector<std::string>{"30", "60", "144"}));
    EXPECT_EQ(Texts(*resolutions),
              (std::vector<std::string>{"1280 x 720", "1600 x 900", "1920 x 1080", "2560 x 1440"}));
    EXPECT_EQ(rates->text->text, "60");
    EXPECT_EQ(resolutions->text->text, "1920 x 1080");
    int resolutionChanges = 0, rateChanges = 0;
    ScreenUtil_Resolution::OnResolutionChange().AddListener([&](int, int) { ++resolutionChanges; });
    ScreenUtil_RefreshRate::OnRefreshRateChange().AddListener([&](int) { ++rateChanges; });

    resolutions->itemList[2]->button->onClick.Invoke();  // the current one
    rates->itemList[1]->button->onClick.Invoke();
    EXPECT_EQ(resolutionChanges, 0);
    EXPECT_EQ(rateChanges, 0);

    resolutions->itemList[1]->button->onClick.Invoke();
    EXPECT_EQ(resolutionChanges, 1);
    EXPECT_EQ(ScreenUtil_Resolution::ResolutionIndex, 1);
    EXPECT_EQ(e.platform().ScreenSize(), (engine::Vector2Int{1600, 900}));
    EXPECT_EQ(e.platform().screenMode(), engine::FullScreenMode::Windowed);
    EXPECT_EQ(resolutions->text->text, "1600 x 900");
    rates->itemList[2]->button->onClick.Invoke();
    EXPECT_EQ(rateChanges, 1);
    EXPECT_EQ(e.platform().targetFrameRate(), 144);
    EXPECT_EQ(rates->text->text, "144");

    rates->dropButton->onClick.Invoke();
    resolutions->dropButton->onClick.Invoke();
    page->Close();
    EXPECT_FALSE(rates->IsOpen());
    EXPECT_FALSE(resolutions->IsOpen());
}

}  // namespace
}  // namespace menus_tests
