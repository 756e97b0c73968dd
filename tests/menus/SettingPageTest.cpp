// Pins the settings pages: the menu opens the desktop page; the volume steps of 10 from a dragged 35
// (45, 55, then 100 after seven presses, clamped; 0 at the bottom) and the half-to-even rounding
// of a slider value; the eleven switches changing their settings, exactly eight of them sending
// RefreshMenuName; the settings file written on every close, also without a change; the phone page
// built from its own template.
#include <filesystem>

#include "Data/Save/SaveCodec.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Setting.h"
#include "UI/Menu/UI_Setting_Controller.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"
#include "Utility/Runtime/Serialize/SavePathHelper.h"
#include "engine/ui/Slider.h"
#include "menus/MenusFixture.h"

namespace menus_tests {
namespace {

// Opens the settings page from the main menu's button, works its handlers and widgets, and checks
// the result in the data behind Global::SETTING as well as on the widgets. SetUp leaves the open
// page in `page` and registers CountRefresh on the message bus, so each case starts with a count
// of zero. The counter stands outside the fixture because the bus is handed a plain function,
// which has no fixture object to write to.
int refreshes = 0;
void CountRefresh() {
    ++refreshes;
}

class SettingPageTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        auto* menu = ToMainMenu();
        ASSERT_NE(menu, nullptr);
        Press(*menu, "游戏设置");
        page = Page<UI_Setting_Controller>();
        ASSERT_NE(page, nullptr);
        refreshes = 0;
        Feature_Message::MESSAGE->Register(EM_MessageID::RefreshMenuName, &CountRefresh);
    }
    Setting& S() { return Global::SETTING->SetData(); }
    UI_Setting_Controller* page = nullptr;
};

TEST_F(SettingPageTest, VolumeStepsByTenClampedAndRoundsHalvesToEven) {
    auto* bar = page->view->音乐条;
    bar->setWholeNumbers(false);
    bar->setValue(35);
    EXPECT_EQ(S().音乐音量, 35);
    page->OnButtonClick_MusicUp();
    EXPECT_EQ(S().音乐音量, 45);
    page->OnButtonClick_MusicUp();
    EXPECT_EQ(S().音乐音量, 55);
    // With the two presses above this makes seven: 55 plus five steps of 10 would be 105, so the
    // last press shows the clamp at 100.
    for (int i = 0; i < 5; ++i) page->OnButtonClick_MusicUp();
    EXPECT_EQ(S().音乐音量, 100);
    EXPECT_EQ(bar->value(), 100.0f);
    // Ten presses take 100 down to 0; the eleventh would give -10 and shows the lower clamp.
    for (int i = 0; i < 11; ++i) page->OnButtonClick_MusicDown();
    EXPECT_EQ(S().音乐音量, 0);

    // The halves are exact in a float, so they are true ties: 42.5 goes down to 42 and 43.5 up to
    // 44, where rounding halves up would give 43 for the first.
    const std::pair<float, int> rounding[] = {{42.5f, 42}, {43.5f, 44}, {0.5f, 0}, {99.5f, 100}, {12.4f, 12}};
    for (auto [value, percent] : rounding) {
        page->SetSoundVolume(value);
        EXPECT_EQ(S().音效音量, percent) << value;
    }
    page->view->音效条->setValue(60);
    page->OnButtonClick_SoundDown();
    EXPECT_EQ(S().音效音量, 50);
}

TEST_F(SettingPageTest, ElevenSwitchesEightOfThemRetitleTheMenus) {
    struct Row {
        UI_Setting_Item_View* item;
        // A pointer to member lets one loop read a different setting for each row, through
        // S().*row.field.
        bool Setting::*field;
        bool refresh;
    };
    auto* v = page->view;
    const Row rows[] = {
        {v->血条显示开关, &Setting::角色血条, false}, {v->高速移动开关, &Setting::高速移动, false},
        {v->游戏帧率开关, &Setting::游戏帧率, false}, {v->快捷结束开关, &Setting::快捷结束, true},
        {v->等级排序开关, &Setting::等级排序, true},  {v->出击分组开关, &Setting::出击分组, true},
        {v->结束确认开关, &Setting::结束确认, true},  {v->自动结束开关, &Setting::自动结束, true},
        {v->自动聚焦开关, &Setting::自动聚焦, true},  {v->关卡剧情开关, &Setting::关卡剧情, true},
        {v->新手教程开关, &Setting::新手教程, true}};
    for (const auto& row : rows) {
        ASSERT_NE(row.item, nullptr);
        // Read from the settings, not assumed, so a row holds whichever way its switch starts.
        const bool before = S().*row.field;
        EXPECT_EQ(row.item->Enable(), before);
        refreshes = 0;
        row.item->开关->onClick.Invoke();
        EXPECT_EQ(S().*row.field, !before);
        EXPECT_EQ(row.item->开关文本->text, before ? "关闭" : "开启");
        EXPECT_EQ(refreshes, row.refresh ? 1 : 0) << row.item->gameObject()->name();
    }
}

TEST_F(SettingPageTest, EveryCloseWritesTheSettingsFile) {
    Ostrel::Utility::SavePathHelper::Instance().SetSaveFilePath(Feature_Setting::FILE);
    const std::string path = Ostrel::Utility::SavePathHelper::Instance().SaveFilePath();
    // Removed first, so that finding the file afterwards proves this close wrote it, with no
    // setting changed.
    std::filesystem::remove(path);
    page->Close();
    EXPECT_TRUE(std::filesystem::exists(path));
    Press(*Page<UI_MainMenu_Controller>(), "游戏设置");
    // `page` still holds the pointer from SetUp, so this relies on the controller outliving its
    // close and being the one opened again.
    page->OnButtonClick_SoundUp();
    const int sound = S().音效音量;
    page->Close();
    auto stored = Ostrel::Utility::BinaryHelper::Instance().Load<Setting>(Feature_Setting::FILE);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->音效音量, sound);
}

TEST_F(SettingPageTest, ThePhonePageIsBuiltFromItsOwnTemplate) {
    page->Close();
    auto* phone = Pages().Open<UI_Setting_Mobile_Controller>();
    ASSERT_NE(phone, nullptr);
    EXPECT_TRUE(phone->view->missingWidgets().empty());
    // The phone template has no such widget, yet the list of missing widgets above is empty: its
    // absence is expected there.
    EXPECT_EQ(phone->view->全屏模式, nullptr);
    phone->OnButtonClick_MusicUp();
    // One step of 10 ends at 40, so this rests on a starting music volume of 30.
    EXPECT_EQ(S().音乐音量, 40);
}

}  // namespace
}  // namespace menus_tests
