// Pins the frame passes over the scene's kept list of components: the calls of a pass are those of
// the tree as it stood when the pass began, in tree order; a component made during a pass waits
// for the next one, one switched off, disabled or destroyed during a pass gets no further call in
// it; a pass started from inside a hook (a test driver stepping frames) leaves the outer pass
// walking its own list to the end; reordering and reparenting change the order of the next pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/Harness.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {

struct Tracer : Component {
    std::string tag;
    std::vector<std::string>* trace = nullptr;
    std::function<void()> onUpdate;  // runs once, at the first Update
    void Start() override { trace->push_back(tag + ":Start"); }
    void Update() override {
        trace->push_back(tag + ":Update");
        if (auto f = std::move(onUpdate)) {
            onUpdate = nullptr;
            f();
        }
    }
    void LateUpdate() override { trace->push_back(tag + ":Late"); }
};

struct PassFixture {
    HeadlessEngine e;
    std::vector<std::string> trace;
    Tracer* Add(const std::string& tag, GameObject* parent = nullptr) {
        auto* t = e.rt().scene().CreateObject(tag, parent)->AddComponent<Tracer>();
        t->tag = tag;
        t->trace = &trace;
        return t;
    }
    // The Update pass alone, its trace taken.
    std::vector<std::string> Update() {
        trace.clear();
        e.rt().scene().Update();
        return trace;
    }
};

using Trace = std::vector<std::string>;

}  // namespace

TEST(ScenePass, ChangesDuringAPassTakeEffectAtTheNextPass) {
    struct Case {
        const char* name;
        std::function<void(PassFixture&, Tracer* a, Tracer* b, Tracer* c)> change;  // run in a's Update
        Trace thisPass, nextPass;
    };
    const std::vector<Case> cases = {
        {"made", [](PassFixture& f, Tracer*, Tracer*, Tracer*) { f.Add("d"); },
         {"a:Update", "b:Update", "c:Update"}, {"d:Start", "a:Update", "b:Update", "c:Update", "d:Update"}},
        {"disabled", [](PassFixture&, Tracer*, Tracer* b, Tracer*) { b->setEnabled(false); },
         {"a:Update", "c:Update"}, {"a:Update", "c:Update"}},
        {"switched off", [](PassFixture&, Tracer*, Tracer* b, Tracer*) { b->gameObject()->SetActive(false); },
         {"a:Update", "c:Update"}, {"a:Update", "c:Update"}},
        {"destroyed at once",
         [](PassFixture& f, Tracer*, Tracer* b, Tracer*) { f.e.rt().scene().DestroyImmediate(b->gameObject()); },
         {"a:Update", "c:Update"}, {"a:Update", "c:Update"}},
        {"component removed",
         [](PassFixture&, Tracer*, Tracer*, Tracer* c) { c->gameObject()->RemoveComponent(c); },
         {"a:Update", "b:Update"}, {"a:Update", "b:Update"}},
        // Destroy waits for the end of the frame: the rest of this pass still sees it.
        {"destroyed at the frame's end",
         [](PassFixture& f, Tracer*, Tracer* b, Tracer*) { f.e.rt().scene().Destroy(b->gameObject()); },
         {"a:Update", "b:Update", "c:Update"}, {"a:Update", "c:Update"}},
        {"moved first", [](PassFixture&, Tracer*, Tracer*, Tracer* c) { c->gameObject()->SetAsFirstSibling(); },
         {"a:Update", "b:Update", "c:Update"}, {"c:Update", "a:Update", "b:Update"}},
        {"reparented",
         [](PassFixture&, Tracer*, Tracer* b, Tracer* c) { b->gameObject()->SetParent(c->gameObject()); },
         {"a:Update", "b:Update", "c:Update"}, {"a:Update", "c:Update", "b:Update"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        PassFixture f;
        Tracer* a = f.Add("a");
        Tracer* b = f.Add("b");
        Tracer* c = f.Add("c");
        f.e.rt().scene().Update();  // Start of each, and the list kept
        a->onUpdate = [&] { k.change(f, a, b, c); };
        EXPECT_EQ(f.Update(), k.thisPass);
        f.e.rt().scene().FlushDestroyed();
        EXPECT_EQ(f.Update(), k.nextPass);
    }
}

TEST(ScenePass, ANestedPassLeavesTheOuterPassItsOwnList) {
    PassFixture f;
    Tracer* a = f.Add("a");
    f.Add("b");
    f.e.rt().scene().Update();
    // a's Update makes c and runs a whole pass inside its own: c starts there; the outer pass goes
    // on with b, and c (not in the outer list) is not called again by it.
    a->onUpdate = [&] {
        f.Add("c");
        f.e.rt().scene().Update();
    };
    EXPECT_EQ(f.Update(), (Trace{"a:Update", "c:Start", "a:Update", "b:Update", "c:Update", "b:Update"}));
    EXPECT_EQ(f.Update(), (Trace{"a:Update", "b:Update", "c:Update"}));
}

TEST(ScenePass, AKeptListFollowsTheTreeOverManyFrames) {
    // Random changes between frames; each frame's calls equal a fresh walk of the tree.
    PassFixture f;
    std::vector<Tracer*> all;
    for (int i = 0; i < 12; ++i) all.push_back(f.Add("t" + std::to_string(i), i > 3 ? all[i % 4]->gameObject() : nullptr));
    unsigned seed = 7;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    std::function<void(GameObject*, Trace&)> walk = [&](GameObject* g, Trace& out) {
        if (!g->activeSelf() || g->destroyed()) return;
        for (auto& c : g->components())
            if (auto* t = dynamic_cast<Tracer*>(c.get()); t && t->enabled()) out.push_back(t->tag + ":Update");
        for (auto& ch : g->children()) walk(ch.get(), out);
    };
    f.e.rt().scene().Update();
    for (int frame = 0; frame < 200; ++frame) {
        Tracer* t = all[next() % all.size()];
        switch (next() % 4) {
            case 0: t->setEnabled(!t->enabled()); break;
            case 1: t->gameObject()->SetActive(!t->gameObject()->activeSelf()); break;
            case 2: t->gameObject()->SetSiblingIndex(int(next() % 4)); break;
            default: break;  // nothing changed: the kept list serves as it is
        }
        Trace want;
        for (auto& r : f.e.rt().scene().roots()) walk(r.get(), want);
        f.e.rt().scene().Update();  // Starts of the newly active, if any
        EXPECT_EQ(f.Update(), want) << "frame " << frame;
    }
}
