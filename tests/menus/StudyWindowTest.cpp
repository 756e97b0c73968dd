// Pins the tutorial window's paging: each opening starts on its first page; the previous button is
// off on the first page and the next button on the last; a page's own background colour is used
// only when it asks for it, else the default (6, 63, 65); steps outside the pages change nothing;
// the close ends the wait.
#include "Feature/Feature_Data.h"
#include "UI/Menu/UI_Study_Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "menus/MenusFixture.h"

namespace menus_tests {
namespace {

TEST_F(MenusTest, TheTutorialPagesThroughItsList) {
    const std::vector<StudyData> pages = {
        {false, {}, "", "第一页"}, {true, {1, 0, 0, 1}, "", "第二页"}, {false, {}, "", "第三页"}};
    auto* study = Windows().Open<UI_Study_Controller>(pages);
    ASSERT_NE(study, nullptr);
    auto* v = study->view;
    struct Row {
        int index;
        bool previous, next;
        const char* text;
        float red;
    };
    const Row rows[] = {{0, false, true, "第一页", 0.023529412f},
                        {1, true, true, "第二页", 1.0f},
                        {2, true, false, "第三页", 0.023529412f}};
    for (const auto& row : rows) {
        if (row.index > 0) v->下一页->onClick.Invoke();
        EXPECT_EQ(study->currentIndex, row.index);
        EXPECT_EQ(v->上一页->interactable, row.previous) << row.index;
        EXPECT_EQ(v->下一页->interactable, row.next) << row.index;
        EXPECT_EQ(v->教学描述->text, row.text);
        EXPECT_FLOAT_EQ(v->纯色背景->color.r, row.red);
    }
    study->Next();
    EXPECT_EQ(v->教学描述->text, "第三页");
    study->Previous();
    study->Previous();
    EXPECT_EQ(v->教学描述->text, "第二页");

    Windows().Open<UI_Study_Controller>(pages);
    EXPECT_EQ(study->currentIndex, 0);
    auto wait = study->AsyncWaitClick();
    EXPECT_FALSE(wait.IsDone());
    v->关闭->onClick.Invoke();
    driver->StepUntil([&] { return wait.IsDone(); }, 60);
    EXPECT_TRUE(wait.IsDone());
}

}  // namespace
}  // namespace menus_tests
