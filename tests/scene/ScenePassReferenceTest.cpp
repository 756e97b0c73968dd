// The frame passes over the scene's kept list against a literal reference that gathers the whole
// tree afresh at the start of every pass. Random trees under random changes (objects switched on and
// off, components enabled and disabled, added and removed, objects made from code, from templates
// and as copies, destroyed at once or at the frame's end, moved to other parents and reordered),
// made between passes and from inside the hooks during them, nested passes among them, must give
// the same hooks in the same order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

struct World;
World* gMaking = nullptr;  // the world whose template is being built

struct Probe : Component {
    World* w = gMaking;
    int id = -1;
    bool refStarted = false;  // the reference's own record of Start
    Probe();
    std::shared_ptr<Component> Clone() const override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
};

enum class Kind { Update, Fixed, Late };

struct World {
    World(bool reference, unsigned seed) : reference(reference), seed(seed) {
        scene.RegisterComponent<Probe>("Probe");
    }
    ~World() { closing = true; }  // the scene's own teardown runs no more changes
    const bool reference;
    unsigned seed;
    bool closing = false;
    int depth = 0;  // changes and passes under way, to bound their nesting
    int nextId = 0;
    std::vector<std::string> trace;
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<Probe>> probes;
    Scene scene;  // last, so destroyed first

    unsigned Next() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    }
    void Note(const Probe& p, const char* hook) { trace.push_back(std::to_string(p.id) + hook); }
    GameObject* AnyObject() { return objects.empty() ? nullptr : objects[Next() % objects.size()].get(); }
    Probe* AnyProbe() { return probes.empty() ? nullptr : probes[Next() % probes.size()].get(); }
    void AddProbe(GameObject* g) {
        auto p = std::make_shared<Probe>();
        p->w = this;
        p->id = nextId++;
        probes.emplace_back(p.get());
        g->AddComponentShared(p);
    }
    // Notes the objects and components of a tree made from a template or a copy.
    void Register(GameObject* g) {
        objects.emplace_back(g);
        for (auto& c : g->components()) probes.emplace_back(static_cast<Probe*>(c.get()));
        for (auto& ch : g->children()) Register(ch.get());
    }
    nlohmann::json Template(int levels) {
        nlohmann::json t = {{"name", "t"}, {"active", Next() % 4 != 0}, {"components", nlohmann::json::array()}};
        for (unsigned i = Next() % 3; i > 0; --i) t["components"].push_back({{"type", "Probe"}});
        if (levels > 0)
            for (unsigned i = Next() % 3; i > 0; --i) t["children"].push_back(Template(levels - 1));
        return t;
    }

    void Pass(Kind k) {
        ++depth;
        if (reference)
            ReferencePass(k);
        else if (k == Kind::Update)
            scene.Update();
        else if (k == Kind::Fixed)
            scene.FixedUpdate();
        else
            scene.LateUpdate();
        --depth;
    }
    // The reference: the whole tree gathered at the start of the pass; a component is called when it
    // is still active and enabled as its turn comes; Start first, for those not yet started.
    void ReferencePass(Kind k) {
        std::vector<std::shared_ptr<Component>> list;
        std::function<void(GameObject*)> gather = [&](GameObject* g) {
            if (!g->activeSelf() || g->destroyed()) return;
            for (auto& c : g->components())
                if (c->isActiveAndEnabled()) list.push_back(c);
            for (auto& ch : g->children()) gather(ch.get());
        };
        for (auto& r : scene.roots()) gather(r.get());
        if (k == Kind::Update)
            for (auto& c : list)
                if (auto* p = static_cast<Probe*>(c.get()); !p->refStarted && p->isActiveAndEnabled()) {
                    p->refStarted = true;
                    p->Start();
                }
        for (auto& c : list) {
            auto* p = static_cast<Probe*>(c.get());
            if (!p->refStarted || !p->isActiveAndEnabled()) continue;
            k == Kind::Update ? p->Update() : k == Kind::Fixed ? p->FixedUpdate() : p->LateUpdate();
        }
    }

    static int Size(const GameObject* g) {
        int n = 1;
        for (auto& ch : g->children()) n += Size(ch.get());
        return n;
    }

    void Change() {
        if (closing || depth > 4) return;
        ++depth;
        GameObject* g = AnyObject();
        const bool room = objects.size() < 400;  // the objects made so far, live or not
        switch (Next() % 16) {
            case 0:
            case 1:
            case 2:
                if (g) g->SetActive(!g->activeSelf());
                break;
            case 3:
            case 4:
                if (auto* p = AnyProbe()) p->setEnabled(!p->enabled());
                break;
            case 5: {
                if (!room) break;
                auto* made = scene.CreateObject("o", Next() % 4 ? g : nullptr);
                objects.emplace_back(made);
                for (unsigned i = 1 + Next() % 2; i > 0; --i) AddProbe(made);
                break;
            }
            case 6:
                if (g) scene.DestroyImmediate(g);
                break;
            case 7:
                if (g) scene.Destroy(g);
                break;
            case 8:
                if (g) g->SetParent(Next() % 5 ? AnyObject() : nullptr);
                break;
            case 9:
                if (g) g->SetSiblingIndex(int(Next() % 4));
                break;
            case 10:
                if (g) AddProbe(g);
                break;
            case 11:
                if (auto* p = AnyProbe()) p->gameObject()->RemoveComponent(p);
                break;
            case 12: {
                if (!room) break;
                // The hooks inside the call change nothing (a tree destroyed there would be gone
                // before it is noted).
                World* outer = std::exchange(gMaking, this);
                const int d = std::exchange(depth, 5);
                GameObject* made = scene.Instantiate(Template(2), Next() % 3 ? g : nullptr);
                depth = d;
                gMaking = outer;
                Register(made);
                break;
            }
            case 13:
                if (g && room && Size(g) < 12) {
                    const int d = std::exchange(depth, 5);
                    GameObject* made = scene.Instantiate(g, g->parent());
                    depth = d;
                    Register(made);
                }
                break;
            case 14:
                if (depth <= 2) Pass(Kind(Next() % 3));  // from a hook of an outer pass at most
                break;
            default:
                scene.FlushDestroyed();
        }
        --depth;
    }
    // A hook's chance of changing the tree.
    void MaybeChange(unsigned oneIn) {
        if (Next() % oneIn == 0) Change();
    }

    void Play(int frames) {
        for (int i = 0; i < 12; ++i) {
            depth = 5;  // the tree is built without nested changes
            auto* made = scene.CreateObject("o", Next() % 3 ? AnyObject() : nullptr);
            objects.emplace_back(made);
            AddProbe(made);
            depth = 0;
        }
        for (int f = 0; f < frames; ++f) {
            for (unsigned n = Next() % 4; n > 0; --n) Change();
            if (Next() % 2) Pass(Kind::Fixed);
            Pass(Kind::Update);
            Pass(Kind::Late);
            scene.FlushDestroyed();
            trace.push_back("|");
        }
    }
};

Probe::Probe() {
    if (w) id = w->nextId++;
}
std::shared_ptr<Component> Probe::Clone() const {
    auto p = std::make_shared<Probe>(*this);
    p->id = w->nextId++;
    p->refStarted = false;
    return p;
}
void Probe::Awake() { w->Note(*this, ":Awake"); }
void Probe::OnEnable() {
    w->Note(*this, ":OnEnable");
    w->MaybeChange(8);
}
void Probe::Start() {
    w->Note(*this, ":Start");
    w->MaybeChange(4);
}
void Probe::Update() {
    w->Note(*this, ":Update");
    w->MaybeChange(4);
}
void Probe::FixedUpdate() {
    w->Note(*this, ":Fixed");
    w->MaybeChange(6);
}
void Probe::LateUpdate() {
    w->Note(*this, ":Late");
    w->MaybeChange(6);
}
void Probe::OnDisable() {
    w->Note(*this, ":OnDisable");
    w->MaybeChange(8);
}
void Probe::OnDestroy() { w->Note(*this, ":OnDestroy"); }

}  // namespace

TEST(ScenePassReference, RandomChangesGiveTheHooksOfAWholeTreeGatherAtEachPass) {
    size_t calls = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        World kept(false, seed), reference(true, seed);
        kept.Play(80);
        reference.Play(80);
        const auto& a = kept.trace;
        const auto& b = reference.trace;
        size_t same = 0;
        while (same < a.size() && same < b.size() && a[same] == b[same]) ++same;
        ASSERT_EQ(same, std::max(a.size(), b.size()))
            << "first difference at " << same << ": " << (same < a.size() ? a[same] : "(end)") << " vs "
            << (same < b.size() ? b[same] : "(end)");
        calls += a.size();
    }
    EXPECT_GT(calls, 300000u);  // the changes left enough of the trees to call
}
