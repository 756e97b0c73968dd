// Pins the animator: parameters by name and by hash, transitions on bool, trigger (used up), int and
// float conditions and exit times, any-state transitions first, the current state's name hash and a
// normalised time that keeps growing past 1, Play(state, normalizedTime), override controllers
// replacing clips by key, clips writing sprite frames, position, scale, colour, alpha and active
// flags, animation events calling a named handler once per pass (loops included), and the restart
// when the object is reactivated.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/LogSink.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CanvasGroup.h"
#include "support/Harness.h"

using namespace engine;
using nlohmann::json;
using testing_support::HeadlessEngine;

namespace {

// Builds clips and controllers from inline JSON, attaches them to objects in a headless engine and
// advances it in fixed steps, so that expected positions, states and event counts follow from step
// count times step length. Most tests share a fixture whose controller starts in Idle; they set
// parameters, step, then read the state info or the values the clips wrote. A transition is taken
// during a step and the new state starts at time 0, so time in a state is counted from the step
// after. The asset tests at the end check rejected JSON and a controller loaded from the content
// folder.
std::shared_ptr<AnimationClip> Clip(const json& j, const std::string& name = "clip") {
    return AnimationClip::FromJson(name, j, nullptr);
}

struct Fixture : ::testing::Test {
    Fixture() {
        // Moves x from 0 to 10 in one second, so x / 10 reads back the time within the loop.
        clips["idle"] = Clip({{"length", 1.0},
                              {"loop", true},
                              {"curves", {{{"property", "localPosition.x"}, {"keys", {{0, 0}, {1, 10}}}}}}});
        // A single key makes the scale a constant 2, which marks that this clip has been written;
        // its replacement writes 3.
        clips["walk"] = Clip({{"length", 0.5},
                              {"loop", true},
                              {"curves", {{{"property", "localScale.y"}, {"keys", {{0, 2}}}}}}});
        // Does not loop. Fx is shown from 0.25 to 0.75 s and alpha falls from 1 to 0, so each can
        // be checked against the elapsed time.
        clips["attack"] =
            Clip({{"length", 1.0},
                  {"events", {{{"time", 0.5}, {"function", "OnHit"}, {"int", 7}}}},
                  {"active", {{{"path", "Fx"}, {"keys", {{0, false}, {0.25, true}, {0.75, false}}}}}},
                  {"curves", {{{"property", "alpha"}, {"keys", {{0, 1}, {1, 0}}}}}}});
        clips["other_walk"] =
            Clip({{"length", 2.0}, {"curves", {{{"property", "localScale.y"}, {"keys", {{0, 3}}}}}}});
        // Walk to Run is the only transition with two conditions, and Attack is the only state
        // left by exit time. Run plays the same clip key as Walk at double speed.
        json cj = {
            {"parameters",
             {{{"name", "Walk"}, {"type", "bool"}},
              {{"name", "Attack"}, {"type", "trigger"}},
              {{"name", "Mode"}, {"type", "int"}, {"default", 0}},
              {{"name", "Speed"}, {"type", "float"}, {"default", 0.0}}}},
            {"defaultState", "Idle"},
            {"states",
             {{{"name", "Idle"}, {"clip", "idle"}},
              {{"name", "Walk"}, {"clip", "walk"}},
              {{"name", "Attack"}, {"clip", "attack"}},
              {{"name", "Run"}, {"clip", "walk"}, {"speed", 2}}}},
            {"transitions",
             {{{"from", "any"},
               {"to", "Attack"},
               {"conditions", {{{"parameter", "Attack"}, {"mode", "if"}}}}},
              {{"from", "Idle"}, {"to", "Walk"}, {"conditions", {{{"parameter", "Walk"}, {"mode", "if"}}}}},
              {{"from", "Walk"},
               {"to", "Idle"},
               {"conditions", {{{"parameter", "Walk"}, {"mode", "ifNot"}}}}},
              {{"from", "Walk"},
               {"to", "Run"},
               {"conditions",
                {{{"parameter", "Speed"}, {"mode", "greater"}, {"threshold", 0.5}},
                 {{"parameter", "Mode"}, {"mode", "equals"}, {"threshold", 2}}}}},
              {{"from", "Attack"}, {"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1.0}}}}};
        // The controller asks for clips by key through this callback; a key missing from the map
        // gives a null clip.
        controller =
            AnimatorController::FromJson("ctrl", cj, [this](const std::string& k) { return clips[k]; });
        obj = eng.rt().scene().CreateObject("Unit");
        // Must be a child of the animated object, since the attack clip addresses it by the
        // relative path "Fx".
        fx = eng.rt().scene().CreateObject("Fx", obj);
        sr = obj->AddComponent<SpriteRenderer>();
        anim = obj->AddComponent<Animator>();
        anim->SetController(controller);
    }
    bool In(const char* state) const { return anim->GetCurrentAnimatorStateInfo().IsName(state); }

    // Steps of 0.1 s. Being the first member, the engine is built before the constructor body uses
    // it and destroyed after the clips and the controller.
    HeadlessEngine eng{0.1};
    std::map<std::string, AnimationClipPtr> clips;
    std::shared_ptr<AnimatorController> controller;
    // Created through the scene and its objects; the fixture never deletes these pointers.
    GameObject* obj;
    GameObject* fx;
    SpriteRenderer* sr;
    Animator* anim;
};

TEST_F(Fixture, BoolTransitionsBothWaysByNameOrHash) {
    EXPECT_TRUE(In("Idle"));
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().shortNameHash, Animator::StringToHash("Idle"));
    anim->SetBool("Walk", true);
    eng.Step();
    EXPECT_TRUE(In("Walk"));
    EXPECT_EQ(obj->localScale.y, 2);  // the new state's clip is written at once
    // The name and its hash reach the same parameter: this clears what the name set.
    anim->SetBool(Animator::StringToHash("Walk"), false);
    EXPECT_FALSE(anim->GetBool("Walk"));
    eng.Step();
    EXPECT_TRUE(In("Idle"));
}

TEST_F(Fixture, NumericConditionsMustAllHold) {
    anim->SetBool("Walk", true);
    eng.Step();
    // Above the 0.5 threshold, but Run also needs Mode to equal 2.
    anim->SetFloat("Speed", 0.9f);
    eng.Step();
    EXPECT_TRUE(In("Walk"));  // Mode is still 0
    anim->SetInteger("Mode", 2);
    eng.Step();
    EXPECT_TRUE(In("Run"));
    EXPECT_EQ(anim->GetInteger("Mode"), 2);
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.9f);
}

TEST_F(Fixture, TriggerIsUsedUpAndExitTimeReturns) {
    // The any-state transition takes this from Idle. If the trigger stayed set, its condition
    // would still hold after the return to Idle.
    anim->SetTrigger("Attack");
    eng.Step();
    EXPECT_TRUE(In("Attack"));
    EXPECT_FALSE(anim->GetBool("Attack"));  // used up by the transition
    eng.Step(5);                            // 0.5 s
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
    // Ten steps after entry make 1.0 s of a one-second clip, which meets the exit time of 1.0
    // without any parameter.
    eng.Step(5);  // reaches 1: the exit-time transition goes back
    EXPECT_TRUE(In("Idle"));
}

TEST_F(Fixture, NormalizedTimeKeepsGrowingPastOne) {
    eng.Step(25);  // 2.5 s in a looping one-second clip
    auto info = anim->GetCurrentAnimatorStateInfo();
    EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-4f);
    EXPECT_NEAR(obj->localPosition.x, 5, 1e-3f);  // sampled at 0.5 s into the loop
    anim->SetBool("Walk", true);
    eng.Step();
    // Set only once Walk is entered, because Run can be reached from Walk alone.
    anim->SetFloat("Speed", 1);
    anim->SetInteger("Mode", 2);
    eng.Step();
    ASSERT_TRUE(In("Run"));
    eng.Step(5);  // state speed 2 over a 0.5 s clip: 2 plays a second
    // Five steps are 0.5 s; times speed 2 over a length of 0.5 s gives 2.0.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 2.0f, 1e-4f);
}

TEST_F(Fixture, PlayJumpsToAStateAtANormalizedTime) {
    // Writes the clip at once: 0.3 of the way from 0 to 10 puts x at 3 with no step run.
    anim->Play("Idle", 0.3f);
    EXPECT_NEAR(obj->localPosition.x, 3, 1e-4f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-6f);
    anim->Play(Animator::StringToHash("Walk"));
    EXPECT_TRUE(In("Walk"));
    LogCapture log;
    // An unknown state is logged and the current one keeps playing.
    anim->Play("Nowhere");
    EXPECT_TRUE(In("Walk"));
    EXPECT_TRUE(log.Contains("not found"));
}

TEST_F(Fixture, EventsCallTheNamedHandlerAndClipsDriveActiveAndAlpha) {
    // Handlers are registered by function name in the constructor. The component sits on the same
    // object as the animator.
    struct Receiver : Component, AnimationEventReceiver {
        std::vector<int> got;
        Receiver() {
            RegisterAnimationEvent("OnHit",
                                   [this](const AnimationEvent& e) { got.push_back(e.intParameter); });
        }
    };
    auto* r = obj->AddComponent<Receiver>();
    anim->SetTrigger("Attack");
    // Enters Attack at time 0, where the first key hides Fx.
    eng.Step();
    EXPECT_FALSE(fx->activeSelf());
    // At 0.3 s Fx is past its 0.25 key and alpha is 1 - 0.3 = 0.7, while the event at 0.5 is still
    // ahead.
    eng.Step(3);  // 0.3 s
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_NEAR(sr->color.a, 0.7f, 1e-4f);
    EXPECT_TRUE(r->got.empty());
    eng.Step(3);  // passes 0.5 s
    EXPECT_EQ(r->got, std::vector<int>{7});
    // At 0.8 s Fx is past its 0.75 key, and the event has not fired again.
    eng.Step(2);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(r->got.size(), 1u);
}

TEST_F(Fixture, EventsInALoopFireOncePerCycle) {
    // At 0.1 s a step, each 0.2 s cycle takes two steps and passes the event at 0.05 s once.
    auto looping =
        Clip({{"length", 0.2}, {"loop", true}, {"events", {{{"time", 0.05}, {"function", "Tick"}}}}});
    // No default state is named; the only state plays.
    auto c = AnimatorController::FromJson("c", {{"states", {{{"name", "L"}, {"clip", "l"}}}}},
                                          [&](const std::string&) { return looping; });
    struct Counter : Component, AnimationEventReceiver {
        int n = 0;
        Counter() {
            RegisterAnimationEvent("Tick", [this](const AnimationEvent&) { ++n; });
        }
    };
    auto* g = eng.rt().scene().CreateObject("Loop");
    auto* counter = g->AddComponent<Counter>();
    auto* a = g->AddComponent<Animator>();
    a->SetController(c);
    eng.Step(10);  // one second: five cycles
    EXPECT_EQ(counter->n, 5);
    LogCapture log;
    g->RemoveComponent(counter);
    // Two steps cover one whole cycle, so a Tick is sure to come up with no handler left, and that
    // is logged.
    eng.Step(2);
    EXPECT_TRUE(log.Contains("AnimationEvent 'Tick'"));
}

TEST_F(Fixture, OverrideControllerReplacesClipsByKey) {
    auto o = std::make_shared<AnimatorOverrideController>(controller);
    // The key is the clip's, not the state's name, so it stands for every state that plays "walk".
    o->SetClip("walk", clips["other_walk"]);
    EXPECT_EQ(o->GetClip("walk"), clips["other_walk"]);
    // A key without a replacement falls through to the base controller's clip.
    EXPECT_EQ(o->GetClip("idle"), clips["idle"]);
    anim->SetController(o);
    anim->SetBool("Walk", true);
    eng.Step();
    EXPECT_EQ(obj->localScale.y, 3);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().length, 2);
    o->SetClip("walk", nullptr);  // back to the controller's own clip
    // Plays the state again so that the restored clip is written, bringing the scale back from 3
    // to 2.
    anim->Play("Walk");
    EXPECT_EQ(obj->localScale.y, 2);
}

TEST_F(Fixture, ReactivatingTheObjectRestartsTheAnimator) {
    anim->SetBool("Walk", true);
    eng.Step(3);
    ASSERT_TRUE(In("Walk"));
    obj->SetActive(false);
    eng.Step(2);
    obj->SetActive(true);
    // No step runs after SetActive, so the reset to the default state, parameters and time belongs
    // to the activation itself.
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(anim->GetBool("Walk"));
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0);
}

TEST_F(Fixture, UnknownParametersWarnAndChangeNothing) {
    LogCapture log;
    anim->SetBool("Nope", true);
    anim->SetInteger("Walk", 3);  // wrong type
    EXPECT_FALSE(anim->GetBool("Walk"));
    // One line for the unknown name and one for the wrong type; reading the bool in between added
    // none.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(AnimationAssets, BadControllersAndClipsNameTheField) {
    // Clips resolve to null here, so the messages under test concern the controller's own fields.
    auto none = [](const std::string&) { return AnimationClipPtr(); };
    const std::pair<json, const char*> bad[] = {
        {json::object(), "states"},
        {{{"states", {{{"name", "A"}}}}, {"transitions", {{{"to", "B"}, {"hasExitTime", true}}}}},
         "unknown state \"B\""},
        {{{"states", {{{"name", "A"}}}}, {"transitions", {{{"to", "A"}}}}},
         "neither conditions nor an exit time"},
        {{{"parameters", {{{"name", "p"}, {"type", "vector"}}}}, {"states", {{{"name", "A"}}}}},
         "parameter type"},
    };
    for (auto& [j, msg] : bad) {
        try {
            AnimatorController::FromJson("c", j, none);
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // rows run.
            ADD_FAILURE() << "accepted " << j.dump();
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(msg), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Clip({{"curves", {{{"property", "rotation"}, {"keys", json::array()}}}}}),
                 std::runtime_error);
}

TEST(AnimationAssets, UnitControllersFromTheArtFolderPlayTheirSheets) {
    // At 0.125 s a step the walk sheet advances one frame per step, so two steps lead from frame 0
    // to frame 2.
    HeadlessEngine eng(0.125);
    eng.rt().assets().Open(testing_support::ContentDir());
    auto* g = eng.rt().scene().CreateObject("Archer");
    auto* sr = g->AddComponent<SpriteRenderer>();
    auto* a = g->AddComponent<Animator>();
    a->SetController(eng.rt().animations().LoadController("AOC_Map_射手"));
    // The loaded set is an override over a shared controller, not a plain controller.
    ASSERT_TRUE(a->overrideController());
    ASSERT_TRUE(sr->sprite);
    EXPECT_EQ(sr->sprite->name, "idle_0");
    a->SetBool("Idle", false);
    a->SetBool("Walk_Horizontal", true);
    eng.Step();
    EXPECT_EQ(sr->sprite->name, "walk_left_0");
    eng.Step(2);
    EXPECT_EQ(sr->sprite->name, "walk_left_2");
    EXPECT_EQ(sr->sprite->texture->name(), "map_射手");
}

}  // namespace
