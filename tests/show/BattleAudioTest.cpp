// Pins the battle audio and effect components as the battle clips call them by name: each sound
// event plays its side's sound, the events of a landing blow (hit, miss, critical and their magic
// forms) then play the on-hit effects queued for the opposite side, an on-hit queue replays on every
// such event until the attack end empties it, a before-battle queue is emptied once played, a
// queued skill without an effect entry plays nothing and an unknown name is not taken.
#include <gtest/gtest.h>

#include "ShowFixture.h"

namespace show_tests {
namespace {

class BattleAudioTest : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        for (auto [set, side] : {std::pair{&battleAudio->battleAnimeAudioLeft, std::string("L")},
                                 std::pair{&battleAudio->battleAnimeAudioRight, std::string("R")}}) {
            set->soundHitStart = side + "HitStart";
            set->soundHit = side + "Hit";
            set->soundMissStart = side + "MissStart";
            set->soundMiss = side + "Miss";
            set->soundCriticalStart = side + "CriticalStart";
            set->soundCritical = side + "Critical";
            set->soundMagicStart = side + "MagicStart";
            set->soundMagicAttack = side + "MagicAttack";
            set->soundMagicHit = side + "MagicHit";
            set->soundMagicCritical = side + "MagicCritical";
            set->soundMagicMiss = side + "MagicMiss";
        }
        effect = UI_Duel_Controller::DuelEffect;
        ASSERT_NE(effect, nullptr);
        effect->ClearQueues();
        effect->effectLeft = {{EM_Skill::无, nullptr, "", "fxL"}};
        effect->effectRight = {{EM_Skill::无, nullptr, "", "fxR"}};
    }
    // The sounds played by a call, in order (the audio feature names each unknown ID it is asked for).
    std::vector<std::string> Sounds(const std::string& event) {
        engine::LogCapture log;
        EXPECT_TRUE(battleAudio->Call(event)) << event;
        std::vector<std::string> out;
        const std::string head = "找不到 ID 为 ";
        for (const std::string& t : Texts(log)) {
            const auto at = t.find(head);
            if (at == std::string::npos) continue;
            const auto from = at + head.size();
            out.push_back(t.substr(from, t.find(' ', from) - from));
        }
        return out;
    }
    std::shared_ptr<Mono_BattleEffect> effect;
};

TEST_F(BattleAudioTest, EventsByName) {
    effect->whenHitEffectsLeft = {EM_Skill::无};
    effect->whenHitEffectsRight = {EM_Skill::无};
    using V = std::vector<std::string>;
    const std::vector<std::pair<std::string, V>> cases = {
        {"PlaySound_Left_HitStart", {"LHitStart"}},
        {"PlaySound_Left_Hit", {"LHit", "fxR"}},
        {"PlaySound_Right_Hit", {"RHit", "fxL"}},
        {"PlaySound_Left_MissStart", {"LMissStart"}},
        {"PlaySound_Right_Miss", {"RMiss", "fxL"}},
        {"PlaySound_Right_CriticalStart", {"RCriticalStart"}},
        {"PlaySound_Left_Critical", {"LCritical", "fxR"}},
        {"PlaySound_Left_Magic_Start", {"LMagicStart"}},
        {"PlaySound_Right_Magic_Attack", {"RMagicAttack"}},
        {"PlaySound_Right_Magic_Hit", {"RMagicHit", "fxL"}},
        {"PlaySound_Left_Magic_Critical", {"LMagicCritical", "fxR"}},
        {"PlaySound_Left_Magic_Miss", {"LMagicMiss", "fxR"}},
        // The queue stays until the attack end: the same blow plays it again.
        {"PlaySound_Left_Hit", {"LHit", "fxR"}},
    };
    for (const auto& [event, sounds] : cases) EXPECT_EQ(Sounds(event), sounds) << event;
    battleAudio->duelSound = "duel";
    EXPECT_EQ(Sounds("PlaySound"), V{"duel"});
    EXPECT_FALSE(battleAudio->Call("PlaySound_Middle_Hit"));
}

TEST_F(BattleAudioTest, QueuesAndMissingEntries) {
    effect->whenHitEffectsRight = {EM_Skill::二连击};  // no entry in the right side's list
    EXPECT_EQ(Sounds("PlaySound_Left_Hit"), std::vector<std::string>{"LHit"});
    effect->beforeBattleEffectsLeft = {EM_Skill::无, EM_Skill::无};
    engine::LogCapture log;
    effect->Play_BeforeBattle_Left();
    EXPECT_TRUE(effect->beforeBattleEffectsLeft.empty());
    int played = 0;
    for (const auto& t : Texts(log)) played += t.find("fxL") != std::string::npos;
    EXPECT_EQ(played, 2);
}

}  // namespace
}  // namespace show_tests
