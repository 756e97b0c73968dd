// Pins the audio feature on a small fixture of clips: one sound played twice while the first still
// plays uses two sources of the pool; the current music is not restarted (also once it has
// stopped); another track stops the old one and reuses its idle source; stopping "hit" also stops
// "hit_big" (names that contain the ID) and clears their loops; after StopMusic the same ID plays
// again; volume changes reach every source of the pool; unknown and empty IDs and a missing
// "Audio Manager" log their errors and play nothing (also with no track current); the music list
// picks from its entries.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataBase/SO_AudioClip.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Setting.h"
#include "Feature/GameWorld.h"
#include "Feature/Global.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;
namespace fs = std::filesystem;

namespace {

class AudioFeatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Global::Clear();
        std::string dir = testing_support::TempDir("audio");
        fs::path sound = fs::path(testing_support::ContentDir()) / "sound";
        for (auto [file, from] : {std::pair{"hit", "SE_Hit"},
                                  {"hit_big", "SE_HitStart"},
                                  {"step", "SE_Step_Foot"},
                                  {"bgm_a", "BGM_Prepare"},
                                  {"bgm_b", "BGM_Map_Player"}})
            fs::copy_file(sound / (std::string(from) + ".ogg"), fs::path(dir) / (std::string(file) + ".ogg"));
        e.rt().assets().Open(dir);
        SO_AudioClip::Clear();
        for (const char* id : {"hit", "hit_big", "step", "bgm_a", "bgm_b"}) {
            auto json = std::make_shared<nlohmann::json>(nlohmann::json{{"ID", id}, {"audioClip", id}});
            SO_AudioClip::LoadAsset({id, std::string("audio/") + id + ".json", json});
        }
        // The world stays inactive, so its start-up does not run.
        worldObject = e.rt().scene().CreateObject("Game");
        worldObject->SetActive(false);
        Global::WORLD = worldObject->AddComponent<GameWorld>();
        setting.SetData().音效音量 = 50;
        setting.SetData().音乐音量 = 30;
        Global::SETTING = &setting;
    }
    void TearDown() override {
        SO_AudioClip::Clear();
        Global::Clear();
    }
    Feature_Audio* AddAudio(bool withManager = true) {
        if (withManager) e.rt().scene().CreateObject("Audio Manager", worldObject);
        Global::AUDIO = Global::WORLD->AddFeature<Feature_Audio>();
        return Global::AUDIO;
    }
    testing_support::HeadlessEngine e;
    engine::GameObject* worldObject = nullptr;
    Feature_Setting setting;
};

}  // namespace

TEST_F(AudioFeatureTest, OneSoundTwiceUsesTwoSourcesAndStopByNameReachesLongerNames) {
    auto* audio = AddAudio();
    ASSERT_NE(audio->audioSourceManager, nullptr);
    EXPECT_EQ(audio->audioSourceManager->soundSourcePool.size(), 1u);
    EXPECT_EQ(audio->audioSourceManager->musicSourcePool.size(), 1u);

    auto* first = audio->PlaySound("hit");
    auto* second = audio->PlaySound("hit");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(audio->audioSourceManager->soundSourcePool.size(), 2u);
    EXPECT_FLOAT_EQ(second->volume(), 0.5f);

    auto* big = audio->PlaySound("hit_big", true);
    auto* step = audio->PlaySound("step", true);
    ASSERT_NE(big, nullptr);
    EXPECT_TRUE(big->loop);
    audio->StopSound("hit");
    for (auto* s : {first, second, big}) EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(big->loop);
    EXPECT_TRUE(step->isPlaying());
    EXPECT_TRUE(step->loop);
    // An idle source is reused before the pool grows.
    EXPECT_EQ(audio->PlaySound("hit"), first);
    EXPECT_EQ(audio->audioSourceManager->soundSourcePool.size(), 4u);
    audio->StopSound("");
    EXPECT_TRUE(step->isPlaying());
}

TEST_F(AudioFeatureTest, TheCurrentTrackIsNotRestartedAndAStoppedOnePlaysAgain) {
    auto* audio = AddAudio();
    auto* a = audio->PlayMusic("bgm_a");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(a->loop);
    EXPECT_FLOAT_EQ(a->volume(), 0.3f);
    EXPECT_EQ(audio->currentMusicID, "bgm_a");
    EXPECT_EQ(audio->PlayMusic("bgm_a"), nullptr);
    EXPECT_TRUE(a->isPlaying());
    // Even a track that stopped meanwhile stays the current one and is not restarted.
    a->Stop();
    EXPECT_EQ(audio->PlayMusic("bgm_a"), nullptr);
    EXPECT_FALSE(a->isPlaying());

    a->Play();
    auto* b = audio->PlayMusic("bgm_b");
    ASSERT_NE(b, nullptr);
    // The old track was stopped first, so its source was idle again and is reused.
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->clip->name, "bgm_b");
    EXPECT_EQ(audio->audioSourceManager->musicSourcePool.size(), 1u);
    EXPECT_EQ(audio->currentMusicID, "bgm_b");

    audio->StopMusic();
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(audio->currentMusicID, "");
    auto* again = audio->PlayMusic("bgm_b");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isPlaying());
}

TEST_F(AudioFeatureTest, VolumesReachEverySourceOfTheirPool) {
    auto* audio = AddAudio();
    auto* s1 = audio->PlaySound("hit");
    auto* s2 = audio->PlaySound("hit");
    s1->Stop();
    auto* m = audio->PlayMusic("bgm_a");
    setting.SetData().音效音量 = 80;
    audio->SetSoundVolume();
    EXPECT_FLOAT_EQ(s1->volume(), 0.8f);
    EXPECT_FLOAT_EQ(s2->volume(), 0.8f);
    EXPECT_FLOAT_EQ(m->volume(), 0.3f);
    setting.SetData().音乐音量 = 0;
    audio->SetMusicVolume();
    EXPECT_FLOAT_EQ(m->volume(), 0.0f);
}

TEST_F(AudioFeatureTest, UnknownIdsAndAMissingAudioManagerPlayNothing) {
    {
        engine::LogCapture cap;
        auto* audio = AddAudio(false);
        EXPECT_TRUE(cap.Contains("Feature_Audio : 未找到名为 Audio Manager 的游戏物体"));
        EXPECT_EQ(audio->audioSourceManager, nullptr);
        EXPECT_EQ(audio->PlaySound("hit"), nullptr);
        EXPECT_EQ(audio->PlayMusic("bgm_a"), nullptr);
        EXPECT_EQ(audio->currentMusicID, "");
        audio->StopSound("hit");
        audio->StopMusic();
    }
    Global::WORLD->RemoveFeature(typeid(Feature_Audio));
    auto* audio = AddAudio();
    engine::LogCapture cap;
    EXPECT_EQ(audio->PlaySound("boom"), nullptr);
    EXPECT_TRUE(cap.Contains("找不到 ID 为 boom 的音频资源, 请检查音频数据库!"));
    audio->PlayMusic("bgm_a");
    EXPECT_EQ(audio->PlayMusic("nope"), nullptr);
    EXPECT_EQ(audio->currentMusicID, "bgm_a");
    EXPECT_EQ(audio->PlayMusic(""), nullptr);
    EXPECT_TRUE(cap.Contains("找不到 ID 为  的音频资源, 请检查音频数据库!"));
    EXPECT_EQ(audio->currentMusicID, "bgm_a");
    // With no track current, an empty or unknown ID still names the missing ID (no track is not a
    // track whose ID is empty) and starts nothing.
    audio->StopMusic();
    for (const std::string id : {"", "nope"}) {
        engine::LogCapture quiet;
        EXPECT_EQ(audio->PlayMusic(id), nullptr);
        EXPECT_EQ(quiet.Texts(), (std::vector<std::string>{Ostrel::Utility::DebugUtil::AddSign(
                                     "找不到 ID 为 " + id + " 的音频资源, 请检查音频数据库!")}));
        EXPECT_EQ(audio->currentMusicID, "");
    }

    EXPECT_EQ(audio->PlayMusic(std::vector<std::string>{}), nullptr);
    auto* one = audio->PlayMusic(std::vector<std::string>{"bgm_b"});
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(audio->currentMusicID, "bgm_b");
    audio->PlayMusic(std::vector<std::string>{"bgm_a", "bgm_b"});
    EXPECT_TRUE(audio->currentMusicID == "bgm_a" || audio->currentMusicID == "bgm_b");
}
