// Pins the two banners. The turn banner: each faction's word over "PHASE", the band's colour and
// sound key (the allied faction takes the player's sound, the neutral one the enemy's), a faction
// outside the five refused; it closes itself once its animation has played through, and message 2
// is sent when it closes. The level-title banner: the title shown, message 1 sent once, only after
// both the jingle and the title's animation are over (whichever ends last), a jingle that could not
// be played counting as over, and nothing for a content that is not a text. Message 2 of a banner
// drawn without an animation comes at once.
#include <gtest/gtest.h>

#include "DuelScreensFixture.h"
#include "Feature/Feature_Data.h"
#include "UI/Map/UI_LevelTitle_Controller.h"
#include "UI/Map/UI_Turn_Controller.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace duelscreens_tests {
namespace {

using F = EM_Faction;

// An animator controller of one non-looping state of the length.
std::shared_ptr<engine::AnimatorController> OneState(float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "banner";
    clip->length = length;
    auto c = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState s;
    s.name = "Play";
    s.hash = engine::AnimatorStringToHash("Play");
    s.clipKey = "Play";
    s.clip = clip;
    c->states.push_back(s);
    return c;
}

class BannersTest : public DuelScreensTest {
protected:
    void SetUp() override {
        DuelScreensTest::SetUp();
        Feature_Message::MESSAGE->Register(EM_MessageID::OnLevelTitleAnimeEnd, this, &BannersTest::OnTitle);
        Feature_Message::MESSAGE->Register(EM_MessageID::OnFactionTurnAnimeEnd, this, &BannersTest::OnTurn);
    }
    void OnTitle() { messages.push_back(1); }
    void OnTurn() { messages.push_back(2); }
    std::vector<int> messages;
};

TEST_F(BannersTest, TurnBannerWordsColoursSoundsPerFaction) {
    auto* page = ui.UI->Panel().Preload<UI_Turn_Controller>();
    ASSERT_NE(page, nullptr);
    auto* v = dynamic_cast<UI_Turn_View*>(page->view);
    ASSERT_TRUE(v && v->背景图 && v->回合提示1 && v->回合提示2);
    v->动画 = nullptr;  // drawn without its animation: nothing to wait for
    data.CurrentLevelID = 1;
    const std::string player = v->soundPlayerTurn, enemy = v->soundEnemyTurn;
    EXPECT_FALSE(player.empty());
    EXPECT_NE(player, enemy);
    struct Case {
        F faction;
        std::string word;
        engine::Color band;
        std::string sound;
    };
    for (const Case& c :
         {Case{F::无, "NULL", {1, 1, 1, 0.6f}, ""}, Case{F::玩家, "PLAYER", {0, 0.2f, 1, 0.6f}, player},
          Case{F::友方, "FRIEND", {0, 0.5f, 0, 0.6f}, player},
          Case{F::敌人, "ENEMY", {0.8f, 0.1f, 0.2f, 0.6f}, enemy},
          Case{F::中立, "NEUTRAL", {0.75f, 0, 0.75f, 0.6f}, enemy}}) {
        data.CurrentTurnFaction = c.faction;
        const auto look = page->LookOf(c.faction);
        EXPECT_EQ(look.sound, c.sound) << c.word;
        EXPECT_EQ(look.music != nullptr, c.faction != F::无);
        ASSERT_NE(ui.UI->Panel().Open<UI_Turn_Controller>(), nullptr);
        EXPECT_EQ(v->回合提示1->text, c.word);
        EXPECT_EQ(v->回合提示2->text, "PHASE");
        EXPECT_EQ(v->背景图->color, c.band) << c.word;
        EXPECT_TRUE(page->canUpdate);
        messages.clear();
        Frames(2);
        EXPECT_EQ(ui.UI->Panel().current(), nullptr) << c.word;
        EXPECT_EQ(messages, std::vector<int>{2});
    }
    EXPECT_THROW(page->LookOf(static_cast<F>(5)), std::out_of_range);
}

TEST_F(BannersTest, TurnBannerClosesAfterItsAnimationHasPlayedOnce) {
    auto* page = ui.UI->Panel().Preload<UI_Turn_Controller>();
    auto* v = dynamic_cast<UI_Turn_View*>(page->view);
    if (!v->动画) v->动画 = v->gameObject()->AddComponent<engine::Animator>();
    v->动画->SetController(OneState(1.0f));
    data.CurrentTurnFaction = F::敌人;
    ui.UI->Panel().Open<UI_Turn_Controller>();
    Frames(60);  // 0.94 s
    EXPECT_EQ(ui.UI->Panel().current(), page);
    EXPECT_TRUE(messages.empty());
    Frames(8);
    EXPECT_EQ(ui.UI->Panel().current(), nullptr);
    EXPECT_EQ(messages, std::vector<int>{2});
}

TEST_F(BannersTest, LevelTitleWaitsForJingleAndAnimationWhicheverEndsLast) {
    auto* window = ui.UI->Window().Open<UI_LevelTitle_Controller>(std::string("第一章 边境之村"));
    ASSERT_NE(window, nullptr);
    auto* v = dynamic_cast<UI_LevelTitle_View*>(window->view);
    ASSERT_TRUE(v && v->关卡标题 && v->动画播放控制位);
    EXPECT_EQ(v->关卡标题->text, "第一章 边境之村");
    // A jingle the game could not play counts as over: the template's title animation decides.
    auto* anim = v->gameObject()->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(anim, nullptr);
    int sent = -1;
    for (int f = 1; f <= 400 && sent < 0; ++f) {
        Frames(1);
        if (!messages.empty()) sent = f;
    }
    EXPECT_GT(sent, 150) << "not before the title has played";
    EXPECT_LT(sent, 400);
    Frames(20);
    EXPECT_EQ(messages, std::vector<int>{1});
    ui.UI->Window().Close<UI_LevelTitle_Controller>();

    // The title's end driven by hand from here.
    anim->setEnabled(false);
    auto jingleClip = std::make_shared<engine::AudioClip>();
    jingleClip->length = 0.5f;
    engine::AudioSource* jingle =
        eng->rt().scene().CreateObject("jingle")->AddComponent<engine::AudioSource>();
    jingle->clip = jingleClip;
    struct Case {
        int animationEndsAt, jingleEndsAt;  // frames (the jingle of 0.5 s ends at the 32nd)
    };
    for (const Case c : {Case{10, 32}, Case{50, 32}}) {
        messages.clear();
        window = ui.UI->Window().Open<UI_LevelTitle_Controller>(std::string("第一章 边境之村"));
        window->audioSource = jingle;
        jingle->Play();
        int sentAt = -1;
        for (int f = 1; f <= 80; ++f) {
            if (f == c.animationEndsAt) v->动画播放控制位->SetActive(false);
            Frames(1);
            if (!messages.empty() && sentAt < 0) sentAt = f;
        }
        EXPECT_EQ(messages, std::vector<int>{1});
        EXPECT_EQ(sentAt, std::max(c.animationEndsAt, c.jingleEndsAt)) << c.animationEndsAt;
        EXPECT_TRUE(v->动画播放控制位->activeSelf());  // ready for the next title
        EXPECT_FALSE(window->updatable);
        ui.UI->Window().Close<UI_LevelTitle_Controller>();
    }

    messages.clear();
    window = ui.UI->Window().Open<UI_LevelTitle_Controller>(3);
    Frames(5);
    EXPECT_FALSE(window->updatable);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace duelscreens_tests
