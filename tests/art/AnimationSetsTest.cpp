// Pins the drawn animation sets against the content that names them: every job's map set (over the
// map controller) and duel ready set resolve to its own sheets; every clip its battle animation sets
// name exists with all its frames; the result clips call the battle audio by names it takes, the blow
// at the presentation's HP moment; the duel page's main controller walks an opening, a skill pose,
// a run-up, a hit, an attack end, the struck side's death and the way back as the presentation's
// parameters ask, switching the figures as it goes; a swordsman's blow and an archer's shot differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "UI/Battle/Mono_BattleAudio.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

namespace art_tests {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Checks the drawn animations by reading the job JSON files and loading the sets and clips they
// name through the engine's animation library. Two tests sweep over the jobs, one comparing clip
// names and sprite sheets with the job id, the other comparing event names and times with the
// battle audio. The other two build a small object tree with the paths the duel clips address,
// then either drive the main controller by its parameters or sample single clips onto the tree.
// The fixture opens the content folder before each test, and the tree exists only after
// BuildDuelRoot has run.
std::vector<json> Jobs() {
    std::vector<fs::path> files;
    // Files whose names begin with an underscore are not counted as jobs.
    for (const auto& e : fs::directory_iterator(fs::path(testing_support::ContentDir()) / "data" / "jobs"))
        if (e.path().extension() == ".json" && e.path().filename().string()[0] != '_')
            files.push_back(e.path());
    // Directory order is unspecified, so sorting keeps the order of checks and failure messages
    // the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<json> jobs;
    for (const auto& f : files) jobs.push_back(json::parse(std::ifstream(f)));
    return jobs;
}

// The JSON keys of one battle animation set that hold clip addresses. They are read with at(), so
// a set lacking one throws instead of being passed over.
const char* const kFields[7] = {"animeSkillActive", "animeRun",        "animeHit",       "animeCritical",
                                "animeMiss",        "animeAttackOver", "animeBattleOver"};

// Records the battle audio's events that reach the main animator's object.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Registers 11 names for each side plus two without a side, 24 in all. A handler only appends
    // its own name, which lets a test check both which events came and in what order.
    EventLog() {
        for (const char* side : {"Left", "Right"})
            for (const char* what :
                 {"HitStart", "Hit", "CriticalStart", "Critical", "MissStart", "Miss", "Magic_Start",
                  "Magic_Attack", "Magic_Hit", "Magic_Critical", "Magic_Miss"}) {
                const std::string name = std::string("PlaySound_") + side + "_" + what;
                // The name is captured by value because the handler outlives this loop iteration.
                RegisterAnimationEvent(
                    name, [this, name](const engine::AnimationEvent&) { calls.push_back(name); });
            }
        for (const char* name : {"PlayMusic", "PlaySound"})
            RegisterAnimationEvent(name,
                                   [this, name](const engine::AnimationEvent&) { calls.push_back(name); });
    }
    std::vector<std::string> calls;
};

class AnimationSetsTest : public ::testing::Test {
protected:
    // Has to come before any clip or controller is loaded, as addresses are looked up in the
    // opened content.
    void SetUp() override { rt().assets().Open(testing_support::ContentDir()); }
    engine::Runtime& rt() { return eng.rt(); }
    engine::AnimationLibrary& lib() { return rt().animations(); }

    // The sheet every sprite key of the clip comes from; fails on a key that does not resolve.
    std::set<std::string> Sheets(const engine::AnimationClip& clip) {
        // A set, so a clip with many frames from one sheet yields one name and can be compared
        // with the exact sheets allowed.
        std::set<std::string> sheets;
        for (const auto& curve : clip.sprites)
            for (const auto& [t, sprite] : curve.keys) {
                // A missing sprite is reported with its clip and time and then skipped, so one run
                // lists every broken key of the clip.
                EXPECT_NE(sprite, nullptr) << clip.name << " at " << t;
                if (sprite && sprite->texture) sheets.insert(sprite->texture->name());
            }
        return sheets;
    }

    std::shared_ptr<const engine::AnimationClip> Clip(const std::string& address) {
        // Reports an unknown address but goes on to load it, so callers test the result for null
        // before use.
        EXPECT_TRUE(rt().assets().Has(address)) << address;
        return lib().LoadClip(address);
    }

    // The duel page's battle root as the clips address it, with the main animator on it.
    engine::Animator* BuildDuelRoot() {
        // The child names form the paths used by the clips and by the checks, such as
        // "Left/Body/Battle"; renaming one breaks both.
        root = rt().scene().CreateObject("battleAnime");
        for (const char* side : {"Left", "Right"}) {
            auto* s = rt().scene().CreateObject(side, root);
            auto* body = rt().scene().CreateObject("Body", s);
            rt().scene().CreateObject("Idle", body)->AddComponent<engine::SpriteRenderer>();
            rt().scene().CreateObject("Battle", body)->AddComponent<engine::SpriteRenderer>();
            rt().scene().CreateObject("Missile", s)->AddComponent<engine::SpriteRenderer>();
            rt().scene().CreateObject("Spark", s)->AddComponent<engine::SpriteRenderer>();
        }
        // Sits on the same object as the animator so that the clips' events reach it.
        log = root->AddComponent<EventLog>();
        auto* main = root->AddComponent<engine::Animator>();
        main->SetController(lib().LoadController("AOC_Duel_Main"));
        return main;
    }
    // Reads the object's own flag, not whether its parents are active. The path must exist,
    // because the found object is used unchecked.
    bool Active(const char* path) const { return root->Find(path)->activeSelf(); }
    // Measured from the parent, so a body at rest reads 0 on either side.
    float X(const char* path) const { return root->Find(path)->localPosition.x; }

    testing_support::HeadlessEngine eng;
    // Null until BuildDuelRoot sets it, so Active and X may only be called after that.
    engine::GameObject* root = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimationSetsTest, EveryJobsMapAndDuelSetsResolveToItsOwnSheets) {
    const std::vector<json> jobs = Jobs();
    // Fixes the number of jobs, so an empty or half-read folder cannot pass by checking little.
    ASSERT_EQ(jobs.size(), 30u);
    for (const json& job : jobs) {
        const std::string id = job.at("id");
        SCOPED_TRACE(id);
        auto map = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(
            lib().LoadController(job.at("jobAOC")));
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->baseController()->name, "unit_controller");
        ASSERT_EQ(map->controller().states.size(), 5u);
        for (const auto& state : map->controller().states) {
            auto clip = map->ClipOf(state);
            ASSERT_NE(clip, nullptr);
            // Keeps only the part after the last underscore and rebuilds the rest from the job id.
            // For 射手 the name must therefore be Map_射手_ plus that part, and a clip borrowed from
            // another job fails.
            EXPECT_EQ(clip->name, "Map_" + id + "_" + clip->name.substr(clip->name.rfind('_') + 1));
            // Compares whole sets: frames from a second sheet fail, and so does a clip without any
            // frames.
            EXPECT_EQ(Sheets(*clip), std::set<std::string>{"map_" + id});
        }
        auto ready = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(
            lib().LoadController(job.at("battleReadyAOC")));
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(ready->baseController()->name, "AC_Duel_Figure");
        EXPECT_EQ(Sheets(*ready->ClipOf(ready->controller().states.at(0))),
                  std::set<std::string>{"duel_" + id});
        EXPECT_TRUE(job.at("readyAnimeFacingRight").get<bool>()) << "the ready frames face right";
        ASSERT_FALSE(job.at("battleAnimeList").empty());
        for (const json& set : job.at("battleAnimeList"))
            for (const char* field : kFields) {
                auto clip = Clip(set.at(field));
                ASSERT_NE(clip, nullptr) << set.at(field);
                std::set<std::string> sheets = Sheets(*clip);
                // The job's own sheet must appear and the shared effects sheet may. With both
                // taken out, whatever is left belongs to something else.
                EXPECT_TRUE(sheets.count("duel_" + id)) << clip->name;
                sheets.erase("duel_" + id);
                sheets.erase("duel_fx");
                EXPECT_TRUE(sheets.empty()) << clip->name << " shows another job's sheet";
            }
    }
}

TEST_F(AnimationSetsTest, ResultClipsCallTheBattleAudioByItsNamesWithTheBlowAtTheHpMoment) {
    Marovane::Runtime::Mono_BattleAudio audio;
    const float hpMoment = 0.4f;  // the configuration's HP_ANIME_PLAY_TIME
    // Counts the clips checked, so the test cannot pass merely because the loops found nothing.
    int checked = 0;
    for (const json& job : Jobs()) {
        bool magic = false;
        // One 魔法 tag is enough to make the job use the magic sound names.
        for (const auto& tag : job.at("jobTypeList")) magic = magic || tag == "魔法";
        for (const json& set : job.at("battleAnimeList")) {
            const std::string side = set.at("isLeft").get<bool>() ? "Left" : "Right";
            // The first element spells out std::pair so that the list has a type; the others
            // convert to it.
            for (auto [field, what] :
                 {std::pair{"animeHit", "Hit"}, {"animeCritical", "Critical"}, {"animeMiss", "Miss"}}) {
                auto clip = Clip(set.at(field));
                ASSERT_NE(clip, nullptr);
                SCOPED_TRACE(clip->name);
                EXPECT_FALSE(clip->loop);
                ASSERT_GE(clip->events.size(), 2u);
                for (const auto& e : clip->events) EXPECT_TRUE(audio.Call(e.function)) << e.function;
                // Relies on the blow being the clip's last event and the start sound its first.
                const auto& blow = clip->events.back();
                EXPECT_EQ(blow.function, "PlaySound_" + side + (magic ? "_Magic_" : "_") + what);
                // The moment is a share of the clip, not seconds: in a clip of 0.5 s the blow
                // falls at 0.2 s.
                EXPECT_NEAR(blow.time / clip->length, hpMoment, 1e-4);
                // Magic clips share one start sound for hit, critical and miss, while the others
                // name the result, as in PlaySound_Left_HitStart.
                EXPECT_EQ(clip->events.front().function,
                          "PlaySound_" + side +
                              (magic ? std::string("_Magic_Start") : "_" + std::string(what) + "Start"));
                ++checked;
            }
        }
    }
    // Each set adds three, so more than 133 sets must have been read.
    EXPECT_GT(checked, 400);
}

TEST_F(AnimationSetsTest, TheMainControllerWalksAnAttackAndADeathAsThePresentationAsks) {
    engine::Animator* main = BuildDuelRoot();
    engine::AnimatorOverrideController* over = main->overrideController();
    ASSERT_NE(over, nullptr) << "the battle animation choice replaces clips of an override set";
    // The duel screen's replacement: a swordsman on the left, an archer on the right.
    for (auto [key, what] :
         {std::pair{"助跑", "Run"}, {"命中", "Hit"}, {"攻击结束", "AttackOver"}, {"战斗结束", "BattleOver"}})
        over->SetClip(std::string(key) + "_左",
                      lib().LoadClip(std::string("Anime_剑士_剑_Melee_") + what + "_L"));
    // The skill pose is named by job alone, without the weapon part that the other clips carry.
    over->SetClip("技能发动_左", lib().LoadClip("Anime_剑士_SkillActive_L"));
    auto H = [](const char* n) { return engine::Animator::StringToHash(n); };
    auto state = [&] { return main->GetCurrentAnimatorStateInfo(0); };
    // Steps until the state is current and has played at least the given share, or gives up after
    // 600 steps and returns false. A share of 0 asks only that the state is entered.
    auto until = [&](const char* s, float normalized) {
        return eng
            .StepUntil([&] { return state().shortNameHash == H(s) && state().normalizedTime >= normalized; },
                       600)
            .satisfied;
    };
    EXPECT_EQ(state().shortNameHash, H("状态_双方待机"));
    main->SetBool(H("参数_开场动画"), true);
    ASSERT_TRUE(until("状态_开场动画", 1));
    EXPECT_EQ(log->calls, (std::vector<std::string>{"PlayMusic", "PlaySound"}));
    // From here on each phase drops its own flag as it raises the next one, which moves the
    // controller along one state at a time.
    main->SetBool(H("参数_开场动画"), false);
    main->SetBool(H("参数_技能发动_左"), true);
    ASSERT_TRUE(until("状态_技能发动_左", 0));
    // While the left side acts, its battle figure replaces the idle one.
    EXPECT_TRUE(Active("Left/Body/Battle"));
    EXPECT_FALSE(Active("Left/Body/Idle"));
    main->SetBool(H("参数_技能发动_左"), false);
    main->SetBool(H("参数_助跑"), true);
    ASSERT_TRUE(until("状态_助跑_左", 0.85f));
    main->SetBool(H("参数_助跑"), false);
    main->SetBool(H("参数_命中"), true);
    // Just past the blow at 0.4, so the start sound and the hit sound are both logged: two from
    // the opening and two here make four.
    ASSERT_TRUE(until("状态_命中_左", 0.45f));
    EXPECT_EQ(log->calls.size(), 4u);
    EXPECT_EQ(log->calls.at(2), "PlaySound_Left_HitStart");
    EXPECT_EQ(log->calls.at(3), "PlaySound_Left_Hit");
    EXPECT_GT(X("Left/Body"), 390.f) << "the swordsman strikes at the archer's side";
    EXPECT_FALSE(Active("Left/Missile"));
    EXPECT_NE(X("Right/Body"), 0.f) << "the struck archer is shaken";
    ASSERT_TRUE(until("状态_命中_左", 0.85f));
    main->SetBool(H("参数_命中"), false);
    main->SetBool(H("参数_攻击结束"), true);
    ASSERT_TRUE(until("状态_攻击结束_左", 0.85f));
    main->SetBool(H("参数_攻击结束"), false);
    // The death trigger and the end flag are raised together. The waits below show the order they
    // are taken in: the death first, then the way back, then rest.
    main->SetTrigger(H("参数_死亡_右"));
    main->SetBool(H("参数_战斗结束"), true);
    ASSERT_TRUE(until("状态_死亡_右", 0));
    ASSERT_TRUE(until("状态_战斗结束_左", 0));
    ASSERT_TRUE(until("状态_双方待机", 0));
    // Cleared only once the rest state is reached, since the way back depends on it.
    main->SetBool(H("参数_战斗结束"), false);
    EXPECT_FALSE(Active("Right/Body/Idle")) << "the fallen archer stays gone";
    EXPECT_TRUE(Active("Left/Body/Idle"));
    EXPECT_FALSE(Active("Left/Body/Battle"));
    EXPECT_FLOAT_EQ(X("Left/Body"), 0.f);
    // The page's closing trigger is taken at rest; the next opening brings both figures back.
    main->SetTrigger(H("参数_页面关闭"));
    eng.Step(2);
    EXPECT_EQ(state().shortNameHash, H("状态_双方待机"));
    main->SetBool(H("参数_开场动画"), true);
    ASSERT_TRUE(until("状态_开场动画", 0));
    // The opening shows the right figure again, so a death in one duel does not carry over into
    // the next.
    EXPECT_TRUE(Active("Right/Body/Idle"));
}

TEST_F(AnimationSetsTest, ASwordsmansBlowAndAnArchersShotDiffer) {
    // Only the object tree is needed here; the clips are sampled onto it directly and the
    // controller is not stepped.
    BuildDuelRoot();
    auto sword = Clip("Anime_剑士_剑_Melee_Hit_L");
    auto bow = Clip("Anime_射手_弓_Ranged_Hit_L");
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(bow, nullptr);
    // 0.4 of the length is the moment of the blow, when the swordsman has crossed to the other
    // side.
    sword->Sample(root, sword->length * 0.4f);
    EXPECT_FALSE(Active("Left/Missile"));
    EXPECT_GT(X("Left/Body"), 390.f);
    // Taken before the bow clip is sampled, because that writes to the same renderer.
    const auto* blade = root->Find("Left/Body/Battle")->GetComponent<engine::SpriteRenderer>()->sprite.get();
    // 0.3 lies before the blow at 0.4, so the arrow has left the archer but not yet landed.
    bow->Sample(root, bow->length * 0.3f);
    EXPECT_TRUE(Active("Left/Missile")) << "the arrow is in flight";
    EXPECT_LT(X("Left/Body"), 60.f) << "the archer shoots from where it stands";
    EXPECT_GT(X("Left/Missile"), 100.f);
    const auto* shot = root->Find("Left/Body/Battle")->GetComponent<engine::SpriteRenderer>()->sprite.get();
    ASSERT_NE(blade, nullptr);
    ASSERT_NE(shot, nullptr);
    // Different sheets show that the two attacks are drawn from each job's own art.
    EXPECT_NE(blade->texture->name(), shot->texture->name());
    EXPECT_EQ(root->Find("Left/Missile")->GetComponent<engine::SpriteRenderer>()->sprite->name, "arrow");
}

}  // namespace
}  // namespace art_tests
