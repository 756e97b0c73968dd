// Pins the dialogue window (the portrait chosen by gender, the speaker at full tint, the listener
// at 0.4, a silhouette black, the name boxes of both layouts, a tap that skips the typewriter and
// only then enables the close), the victory and defeat banner (its text, its wait over at once
// without a jingle), and the detail texts: durability, range, attribute requirement, usage per
// item kind, and the awakened skill.
#include <gtest/gtest.h>

#include <stdexcept>

#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_Details_Skill_View.h"
#include "UI/Window/UI_Clear_Controller.h"
#include "UI/Window/UI_Dialog_Controller.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "WindowsFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTypewriter.h"
#include "engine/ui/UiImage.h"

namespace windows_tests {
namespace {

// Returns the first record in database order with the asked gender. A match also needs a
// malePortrait, whichever gender is asked for, and says nothing about femalePortrait.
std::shared_ptr<SO_Role> RecordOf(EM_Gender gender) {
    for (const auto& r : SO_Role::DB().Values())
        if (r->gender == gender && !r->malePortrait.empty()) return r;
    // Null when no record matches, so a test that needs a real portrait asserts the result before
    // using it.
    return nullptr;
}

// The given gender wins over the record's own, and 无 hands the choice to the record. A female
// record asked for as 男性 gives "m"; asked for with 无 it gives "f".
TEST(DialogPortrait, ChosenByTheGivenGenderElseByTheRecord) {
    SO_Role male, female, none;
    male.gender = EM_Gender::男性;
    female.gender = EM_Gender::女性;
    // Both paths are set on all three records, so the result can only differ through the gender.
    // The record none keeps its default gender and lands on the female portrait.
    for (SO_Role* r : {&male, &female, &none}) r->malePortrait = "m", r->femalePortrait = "f";
    struct Case {
        const SO_Role* record;
        EM_Gender given;
        const char* portrait;
    };
    for (const Case& c :
         {Case{&male, EM_Gender::无, "m"}, Case{&female, EM_Gender::无, "f"}, Case{&none, EM_Gender::无, "f"},
          Case{&female, EM_Gender::男性, "m"}, Case{&male, EM_Gender::女性, "f"}})
        EXPECT_EQ(UI_Dialog_Controller::GetPortrait(c.record, c.given), c.portrait);
    // The first argument is the silhouette flag, the second says whether this portrait speaks.
    // Black wins over speaking, so both silhouette cases give 0; only without it does speaking
    // choose between 1 and 0.4.
    EXPECT_EQ(UI_Dialog_Controller::PortraitShade(true, true), 0.0f);
    EXPECT_EQ(UI_Dialog_Controller::PortraitShade(true, false), 0.0f);
    EXPECT_EQ(UI_Dialog_Controller::PortraitShade(false, true), 1.0f);
    EXPECT_EQ(UI_Dialog_Controller::PortraitShade(false, false), 0.4f);
}

class DialogTest : public WindowsTest {
protected:
    // Holds the click flag up for one Step call. The flag is static and outlives the window and
    // the test, so it must go down again or later steps would read further taps.
    void Tap() {
        Ostrel::Utility::MobileInputUtil::isClickBegin = true;
        Step();
        Ostrel::Utility::MobileInputUtil::isClickBegin = false;
    }
};

TEST_F(DialogTest, TwoPortraitsDimTheListenerAndATapSkipsToTheEnd) {
    auto he = RecordOf(EM_Gender::男性), she = RecordOf(EM_Gender::女性);
    ASSERT_TRUE(he && she);
    UI_Dialog_ControllerParam p;
    p.isDouble = true;
    // Role 2 speaks, so the left portrait becomes the listener at 0.4 and the right one keeps its
    // full tint.
    p.isRole1Speak = false;
    p.text = "这里就是边境的要塞吗?";
    p.role1 = he;
    p.role1Name = "齐格菲";
    p.role2 = she;
    p.role2Name = "克蕾儿";
    p.role2Gender = EM_Gender::女性;
    auto* d = windows().Open<UI_Dialog_Controller>(p);
    const UI_Dialog_View& v = *d->dialogView;
    EXPECT_FALSE(v.中间人物->gameObject()->activeSelf());
    // The shade is read from the red channel alone, which is enough to tell 0.4 from 1.
    EXPECT_EQ(v.左侧人物->color.r, 0.4f);
    EXPECT_EQ(v.右侧人物->color.r, 1.0f);
    EXPECT_NE(v.左侧人物->sprite, nullptr);
    EXPECT_FALSE(v.左对话框->activeSelf());
    EXPECT_TRUE(v.右对话框->activeSelf());
    EXPECT_EQ(v.右对话框人物名称->text, "克蕾儿");
    // The listener's name is written as well, although its speech box is hidden.
    EXPECT_EQ(v.左对话框人物名称->text, "齐格菲");
    Step();
    EXPECT_TRUE(v.对话文本动画播放器->isShowingText());
    EXPECT_FALSE(v.关闭->interactable);
    d->OnClickOK();  // not yet: the line is still typing
    EXPECT_TRUE(d->isWordTyping());
    // The first tap only completes the line. The close button and the click marker become
    // available after it, which is why the same OnClickOK that was ignored above works below.
    Tap();
    EXPECT_FALSE(v.对话文本动画播放器->isShowingText());
    EXPECT_TRUE(v.关闭->interactable);
    EXPECT_TRUE(v.等待点击->activeSelf());
    // Started while the window is still open, so its completion shows a release by the close and
    // not a wait that had nothing to wait for.
    auto wait = d->AsyncWaitClick();
    d->OnClickOK();
    Step(14);
    EXPECT_TRUE(wait.IsDone());
    // Exactly one terrain message, hide, was recorded over the whole life of the window: the
    // opening sends it and the close adds none.
    EXPECT_EQ(terrain, (std::vector<bool>{false}));
}

TEST_F(DialogTest, OnePortraitNamesTheSpeakerOnTheLeftAndASilhouetteStaysBlack) {
    UI_Dialog_ControllerParam p;
    // isDouble keeps its default here, which gives the single middle portrait. The name still goes
    // to the left box, even though role 1 is marked as not speaking.
    p.isRole1Speak = false;
    p.text = "……";
    p.role1 = RecordOf(EM_Gender::男性);
    p.role1Black = true;
    p.role1Name = "神秘人";
    auto* d = windows().Open<UI_Dialog_Controller>(p);
    const UI_Dialog_View& v = *d->dialogView;
    EXPECT_TRUE(v.中间人物->gameObject()->activeSelf());
    EXPECT_FALSE(v.左侧人物->gameObject()->activeSelf());
    // A mere listener would be at 0.4; role1Black takes the shade down to 0.
    EXPECT_EQ(v.中间人物->color.r, 0.0f);
    EXPECT_TRUE(v.左对话框->activeSelf());
    EXPECT_EQ(v.左对话框人物名称->text, "神秘人");
    EXPECT_FALSE(v.右对话框->activeSelf());
    EXPECT_EQ(v.右对话框人物名称->text, "");
}

// Each pass checks that exactly one of the two texts is enabled, then that the wait ends although
// no jingle plays.
TEST_F(WindowsTest, BannerShowsItsTextAndCountsAMissingJingleAsPlayedOut) {
    for (bool victory : {true, false}) {
        auto* b = windows().Open<UI_Clear_Controller>(victory);
        EXPECT_EQ(b->clearView->victoryText->enabled(), victory);
        EXPECT_EQ(b->clearView->gameOverText->enabled(), !victory);
        auto wait = b->AsyncWaitPlayOver();
        Step(14);
        EXPECT_TRUE(wait.IsDone());
        // Closed by hand so that the second pass opens the banner anew with the other result.
        windows().Close<UI_Clear_Controller>();
    }
}

// ---- detail panels, on the panel template of the duel preparation and status pages
class DetailTest : public WindowsTest {
protected:
    // Builds a fresh panel for each test: the item view sits on the root of the template, the
    // skill view somewhere below it.
    void SetUp() override {
        WindowsTest::SetUp();
        auto tmpl = eng->rt().assets().LoadJson("Details_UI");
        engine::GameObject* g = eng->rt().scene().Instantiate(*tmpl, ui.panelParent);
        item = g->GetComponent<UI_Details_Item_View>();
        skill = g->GetComponentInChildren<UI_Details_Skill_View>();
        // Must come before the next check, which dereferences item. A fatal failure here leaves
        // SetUp at once.
        ASSERT_TRUE(item && skill);
        // The message calls front() only when the assertion fails, that is, when the list has at
        // least one entry.
        ASSERT_TRUE(item->missingWidgets().empty()) << item->missingWidgets().front();
    }
    // The common base weapon: full durability 40, range 1 to 2 and no attribute requirement. It is
    // returned by value, so each test can change its copy freely.
    static SO_Item Weapon() {
        SO_Item w;
        w.名称 = "铁剑";
        w.类型ID = EM_ItemType::剑;
        w.耐久值 = 40;
        w.最小范围 = 1;
        w.最大范围 = 2;
        return w;
    }
    UI_Details_Item_View* item = nullptr;
    UI_Details_Skill_View* skill = nullptr;
};

TEST_F(DetailTest, WeaponTextsForDurabilityRangeAndRequirement) {
    SO_Item w = Weapon();
    // Two requirements are set, but the text names just one: 力量 5 is shown and 魔力 3 is left out.
    w.要求属性.力量 = 5;
    w.要求属性.魔力 = 3;
    // The third argument is the remaining durability. At 40 of 40 the number gets the gold bold
    // markup; at 39, further down, it is plain text. The non-weapon field is filled too, though
    // its panel stays hidden.
    UIExtender::ShowDetail(item, w, 40, "mask_weapon", "mask_item");
    EXPECT_EQ(item->详细物品耐久值->text, "<#FBE251><b>40</b></color>");
    EXPECT_EQ(item->非武器耐久值->text, "<#FBE251><b>40</b></color>");
    EXPECT_EQ(item->详细物品范围->text, "1 ~ 2");
    EXPECT_EQ(item->详细物品需求属性->text, "要求 力量 5");
    EXPECT_TRUE(item->武器详细信息->activeSelf());
    EXPECT_FALSE(item->非武器详细信息->activeSelf());
    UIExtender::ShowDetail(item, w, 39, "mask_weapon", "mask_item");
    EXPECT_EQ(item->详细物品耐久值->text, "39");

    // A plain function pointer is enough because the lambdas below capture nothing.
    struct Case {
        void (*set)(RoleAttribute&);
        const char* text;
    };
    // Each row sets the attributes and gives the expected line. With 幸运 6 and 行动点 1 together, 幸运
    // is the one named; 生命值上限 does not count as a requirement, so 30 there reads like none at all.
    const Case cases[] = {
        {[](RoleAttribute& a) { a.物理抗性 = 4; }, "要求 物防 4"},
        {[](RoleAttribute& a) { a.魔法抗性 = 2; }, "要求 魔抗 2"},
        {[](RoleAttribute& a) { a.行动点 = 1; }, "要求 AP 1"},
        {[](RoleAttribute& a) { a.幸运 = 6, a.行动点 = 1; }, "要求 幸运 6"},
        {[](RoleAttribute& a) { a.生命值上限 = 30; }, "无使用要求"},
        {[](RoleAttribute&) {}, "无使用要求"},
    };
    for (const Case& c : cases) {
        // A new weapon per row keeps one row's requirement from reaching the next.
        SO_Item x = Weapon();
        c.set(x.要求属性);
        UIExtender::ShowWeaponDetail(item, x, "mask_weapon");
        EXPECT_EQ(item->详细物品需求属性->text, c.text);
    }
}

TEST_F(DetailTest, AffixSlotsBeyondTheWeaponsListAreBlankAndDoNothing) {
    SO_Item w = Weapon();
    ASSERT_GE(SO_Affix::DB().size(), 2u);
    // Two affixes fill slots 0 and 1, which makes slot 2 the first blank one.
    w.特殊效果 = {SO_Affix::DB().Values()[0], SO_Affix::DB().Values()[1]};
    UIExtender::ShowDetail(item, w, 40, "mask_weapon", "mask_item");
    EXPECT_NE(item->物品特殊效果图标[1]->sprite, nullptr);
    EXPECT_EQ(item->物品特殊效果图标[2]->sprite, nullptr);
    EXPECT_EQ(item->物品特殊效果按钮[2]->onClick.listenerCount(), 0u);
    // A click on a filled slot opens the effect panel with the text of that slot's own affix, here
    // the second.
    item->物品特殊效果按钮[1]->Click();
    EXPECT_TRUE(item->物品特殊效果信息->activeSelf());
    EXPECT_EQ(item->物品特殊效果描述->text, SO_Affix::DB().Values()[1]->effectDescription);
}

TEST_F(DetailTest, UsageTextPerKindAndOtherKindsRefused) {
    const std::pair<EM_ItemType, const char*> usage[] = {
        {EM_ItemType::药剂, "仅战场内可用"},           {EM_ItemType::种子, "仅整备市集内可用"},
        {EM_ItemType::转职纹章, "神殿转职时自动消耗"}, {EM_ItemType::记忆之书, "战场内存档时自动消耗"},
        {EM_ItemType::技能书, "仅整备市集内可用"},     {EM_ItemType::经验宝石, "仅整备市集内可用"}};
    for (auto [kind, text] : usage) {
        SO_Item x;
        x.类型ID = kind;
        UIExtender::ShowDetail(item, x, 0, "mask_weapon", "mask_item");
        EXPECT_EQ(item->非武器使用要求->text, text);
        EXPECT_TRUE(item->非武器详细信息->activeSelf());
    }
    // The default kind has no usage text, and the lookup throws instead of showing an empty line.
    SO_Item none;
    EXPECT_THROW(UIExtender::ShowDetail(item, none, 0, "mask_weapon", "mask_item"), std::out_of_range);
    // The exception does not hide the panel: a caller that catches it still has the panel on
    // screen.
    EXPECT_TRUE(item->详细物品信息->activeSelf());
}

TEST_F(DetailTest, AwakenedSkillShowsItsMarkNameAndDescription) {
    const auto& s = *SO_Skill::DB().Values()[0];
    UIExtender::ShowSkillInfo(true, skill, s);
    EXPECT_EQ(skill->人物技能名称->text, s.displayName + " (觉醒)");
    EXPECT_EQ(skill->人物技能效果->text, s.awakenedDescription);
    EXPECT_TRUE(skill->觉醒->enabled());
    // The same view is filled again without awakening, so the suffix, the description and the mark
    // must all go back and not linger from the first call.
    UIExtender::ShowSkillInfo(false, skill, s);
    EXPECT_EQ(skill->人物技能名称->text, s.displayName);
    EXPECT_EQ(skill->人物技能效果->text, s.normalDescription);
    EXPECT_FALSE(skill->觉醒->enabled());
}

}  // namespace
}  // namespace windows_tests
