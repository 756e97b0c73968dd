// The duel page of the presentation tests, built in code.
#include "ShowFixture.h"

#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace show_tests {

namespace {

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::ConditionMode;

// Makes a fresh clip on each call, so no two states share one. The events are pairs of time and
// function name, copied in the order given, with no sorting and no check against the length;
// leaving them out gives a clip that calls nothing.
engine::AnimationClipPtr Clip(const std::string& name, float length, bool loop,
                              std::vector<std::pair<float, std::string>> events = {}) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    for (auto& [time, function] : events) {
        engine::AnimationEvent e;
        e.time = time;
        e.function = function;
        c->events.push_back(e);
    }
    return c;
}

// Fills one controller step by step. State hands out positions in the state list and Go takes them
// as its ends; states are only ever appended, so an index stays right while more are added.
// Parameters have to be declared before the first Go that names them.
class Builder {
public:
    std::shared_ptr<AnimatorController> c = std::make_shared<AnimatorController>();

    void Param(const std::string& name, AnimatorParameterType type) {
        c->parameters.push_back({name, engine::AnimatorStringToHash(name), type, 0});
    }
    int State(const std::string& name, engine::AnimationClipPtr clip) {
        engine::AnimatorState s;
        s.name = name;
        s.hash = engine::AnimatorStringToHash(name);
        s.clipKey = name;
        s.clip = std::move(clip);
        c->states.push_back(s);
        // The position of the state just appended: the first call returns 0, the second 1.
        return static_cast<int>(c->states.size()) - 1;
    }
    // From state to state when the bool is set (or clear with ifNot); without a bool, at the end.
    void Go(int from, int to, const std::string& param = "", ConditionMode mode = ConditionMode::If) {
        engine::AnimatorTransition t;
        t.from = from;
        t.to = to;
        if (param.empty()) {
            t.hasExitTime = true;
            t.exitTime = 1;
        } else {
            // The parameter is looked up by its hash now, not when the animator runs, so the
            // transition keeps whatever the lookup finds at this moment.
            t.conditions.push_back({c->FindParameter(engine::AnimatorStringToHash(param)), mode, 0});
        }
        c->transitions.push_back(t);
    }
};

// The duel's main animator: idle, the opening, then per side the skill pose, the run-up, the three
// attack results, the attack end and the way back, each reached while the presentation's bool is set.
// The attack clips call the battle audio at their start and at the blow.
std::shared_ptr<AnimatorController> MainController() {
    Builder b;
    for (const char* p : {"参数_开场动画", "参数_技能发动_左", "参数_技能发动_右", "参数_助跑", "参数_命中",
                          "参数_必杀", "参数_未命中", "参数_攻击结束", "参数_战斗结束"})
        b.Param(p, AnimatorParameterType::Bool);
    for (const char* p : {"参数_死亡_左", "参数_死亡_右", "参数_页面关闭"})
        b.Param(p, AnimatorParameterType::Trigger);
    const int idle = b.State("状态_双方待机", Clip("idle", 1, true));
    const int opening = b.State("状态_开场动画", Clip("opening", 0.5f, false, {{0.0f, "PlayMusic"}}));
    b.Go(idle, opening, "参数_开场动画");
    // The way back needs the bool clear. With the same condition as the way in, both would hold at
    // once and the animator would swap between the two states.
    b.Go(opening, idle, "参数_开场动画", ConditionMode::IfNot);
    for (const char* side : {"左", "右"}) {
        // s completes the state and parameter names, ev the event names: the left hit state
        // carries PlaySound_Left_HitStart at 0.1 and PlaySound_Left_Hit at 0.4. Comparing s, a
        // std::string, compares the text, where comparing side would compare pointers.
        const std::string s = side, ev = s == "左" ? "Left" : "Right";
        // Loops because the pose is held until the run-up's bool is set, however long that takes.
        const int pose = b.State("状态_技能发动_" + s, Clip("pose", 0.25f, true));
        const int run = b.State("状态_助跑_" + s, Clip("run", 0.5f, false));
        const int hit =
            b.State("状态_命中_" + s,
                    Clip("hit", 1, false,
                         {{0.1f, "PlaySound_" + ev + "_HitStart"}, {0.4f, "PlaySound_" + ev + "_Hit"}}));
        const int crit = b.State("状态_必杀_" + s, Clip("crit", 1, false,
                                                        {{0.1f, "PlaySound_" + ev + "_CriticalStart"},
                                                         {0.4f, "PlaySound_" + ev + "_Critical"}}));
        const int miss =
            b.State("状态_未命中_" + s,
                    Clip("miss", 1, false,
                         {{0.1f, "PlaySound_" + ev + "_MissStart"}, {0.4f, "PlaySound_" + ev + "_Miss"}}));
        const int over = b.State("状态_攻击结束_" + s, Clip("over", 0.5f, false));
        const int back = b.State("状态_战斗结束_" + s, Clip("back", 0.5f, false));
        // Only this parameter names a side. The later ones serve both, so the side chosen here
        // lasts until the way back reaches idle.
        b.Go(idle, pose, "参数_技能发动_" + s);
        b.Go(pose, run, "参数_助跑");
        // The attack end leads to the results as the run-up does, so one visit can play several
        // blows, such as run, hit, over, crit, over, back.
        for (int from : {run, over}) {
            b.Go(from, hit, "参数_命中");
            b.Go(from, crit, "参数_必杀");
            b.Go(from, miss, "参数_未命中");
        }
        for (int from : {hit, crit, miss}) b.Go(from, over, "参数_攻击结束");
        b.Go(over, back, "参数_战斗结束");
        // Without a parameter this leaves by exit time, so idle is reached once the way back has
        // played and no bool is needed.
        b.Go(back, idle);
    }
    return b.c;
}

// A caption or HP-number animator: one state of the name, half a second.
std::shared_ptr<AnimatorController> OneState(const std::string& name) {
    // There are no parameters or transitions, so nothing in the controller leads out of the state.
    Builder b;
    b.State(name, Clip(name, 0.5f, false));
    return b.c;
}

}  // namespace

// Fills the view's widget fields on a preloaded page, so they are in place before Begin opens it.
// The objects hang under the view's own object, and the fixture's members are plain pointers to
// the same components. A failed ASSERT returns from this function only.
void ShowTest::BuildPage() {
    auto* page = ui.UI->Panel().Preload<UI_Duel_Controller>();
    ASSERT_NE(page, nullptr);
    auto* view = dynamic_cast<UI_Duel_View*>(page->view);
    ASSERT_NE(view, nullptr);
    engine::Scene& scene = eng->rt().scene();
    engine::GameObject* root = view->gameObject();

    engine::GameObject* battle = scene.CreateObject("battleAnime", root);
    view->battleAnime = battle->AddComponent<engine::RectTransform>();
    engine::GameObject* mainObject = scene.CreateObject("mainAnime", root);
    main = view->mainAnime = mainObject->AddComponent<engine::Animator>();
    main->SetController(MainController());
    // Sits on the main animator's object, whose clips name the audio functions in their events.
    battleAudio = view->monoBattleAudio = mainObject->AddComponent<Mono_BattleAudio>();

    // Each call builds its own controller, so the two sides share a state name but no state.
    auto animator = [&](const std::string& name, const std::string& state) {
        auto* a = scene.CreateObject(name, root)->AddComponent<engine::Animator>();
        a->SetController(OneState(state));
        return a;
    };
    // Puts the text on the animator's own object, so the animator has to be made first.
    auto text = [&](engine::Animator* a) { return a->gameObject()->AddComponent<engine::Text>(); };
    auto effect = [&](const std::string& name) {
        return scene.CreateObject(name, root)->AddComponent<Mono_ParticleEffect>();
    };
    view->leftSkillAnime = animator("leftSkill", "SkillText");
    view->rightSkillAnime = animator("rightSkill", "SkillText");
    leftCaption = view->leftSkillText = text(view->leftSkillAnime);
    view->rightSkillText = text(view->rightSkillAnime);
    view->leftHpAnime = animator("leftHp", "HpText");
    view->rightHpAnime = animator("rightHp", "HpText");
    leftHp = view->leftHpText = text(view->leftHpAnime);
    rightHp = view->rightHpText = text(view->rightHpAnime);
    skillFlashLeft = view->skillActiveEffectLeft = effect("skillLeft");
    view->skillActiveEffectRight = effect("skillRight");
    beHitLeft = view->beHitEffectLeft = effect("hitLeft");
    beHitRight = view->beHitEffectRight = effect("hitRight");
}

}  // namespace show_tests
