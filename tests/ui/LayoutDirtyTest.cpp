// The canvas lays out and syncs its tree only after a change: a clean frame does no layout, each
// kind of change that moves something lays the tree out again, and on random trees under random
// changes the tree ends each frame where a canvas laid out every frame puts it, bit for bit.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"
#include "support/RandomWidgets.h"

using namespace engine;

namespace {

// Walks the two trees side by side and compares floats with ==, so a difference in the last bit
// fails. An ASSERT leaves only the call it fails in: a mismatch deep down ends that branch while
// the callers go on to its siblings, so whoever needs to stop has to look at HasFailure
// afterwards.
void ExpectSame(const GameObject* a, const GameObject* b, const std::string& where) {
    // Has to hold before the loop at the end, which takes its bound from a and uses the same index
    // on b.
    ASSERT_EQ(a->childCount(), b->childCount()) << where;
    EXPECT_EQ(a->activeSelf(), b->activeSelf()) << where;
    EXPECT_EQ(a->localPosition.x, b->localPosition.x) << where;
    EXPECT_EQ(a->localPosition.y, b->localPosition.y) << where;
    EXPECT_EQ(a->localPosition.z, b->localPosition.z) << where;
    const auto* ra = RectTransform::Of(a);
    const auto* rb = RectTransform::Of(b);
    // Both or neither must have a rect transform; past this line a check of ra alone covers rb as
    // well.
    ASSERT_EQ(ra == nullptr, rb == nullptr) << where;
    if (ra) {
        EXPECT_EQ(ra->sizeDelta().x, rb->sizeDelta().x) << where;
        EXPECT_EQ(ra->sizeDelta().y, rb->sizeDelta().y) << where;
        EXPECT_EQ(ra->anchoredPosition().x, rb->anchoredPosition().x) << where;
        EXPECT_EQ(ra->anchoredPosition().y, rb->anchoredPosition().y) << where;
    }
    const auto* ta = a->GetComponent<Text>();
    const auto* tb = b->GetComponent<Text>();
    ASSERT_EQ(ta == nullptr, tb == nullptr) << where;
    if (ta) {
        EXPECT_EQ(ta->boxSize.x, tb->boxSize.x) << where;
        EXPECT_EQ(ta->boxSize.y, tb->boxSize.y) << where;
        EXPECT_EQ(ta->pixelsPerUnit, tb->pixelsPerUnit) << where;
    }
    for (size_t i = 0; i < a->childCount(); ++i)
        ExpectSame(a->GetChild(i), b->GetChild(i), where + "/" + a->GetChild(i)->name());
}

// A screen canvas: a list that fits its height to its rows, and a free-standing label.
const char* kTree = R"({
  "name": "Canvas",
  "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
  "children": [
    {"name": "List",
     "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                     "sizeDelta": [300, 10]},
                    {"type": "VerticalLayoutGroup", "spacing": 4, "childForceExpandWidth": true},
                    {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
     "children": [
       {"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [50, 40]}]},
       {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [50, 30]}, {"type": "Text", "text": "乙"}]},
       {"name": "C", "components": [{"type": "RectTransform", "sizeDelta": [50, 20]}]}
     ]},
    {"name": "Free",
     "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Text", "text": "甲"}]}]}
  ]
})";

// Holds one engine for a whole test and the tree of the current case. Build comes before canvas(),
// At and Rt, which go through canvasObject, null until then.
class LayoutDirtyTest : public ::testing::Test {
public:
    testing_support::HeadlessEngine e;
    Scene& scene() { return e.rt().scene(); }
    // Plain parent above the canvas, so that a case can move the canvas from outside, and the one
    // object to destroy when the case is over.
    GameObject* holder = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas() { return canvasObject->GetComponent<Canvas>(); }
    // Paths start below the canvas, such as "List/A", without the canvas's own name.
    GameObject* At(const char* path) { return canvasObject->Find(path); }
    RectTransform* Rt(const char* path) { return RectTransform::Of(At(path)); }

    // Points both fields at a new tree and does not remove the one before; the caller destroys the
    // old holder first.
    void Build() {
        holder = scene().CreateObject("Holder");
        canvasObject = scene().Instantiate(nlohmann::json::parse(kTree), holder);
    }
    // Layout passes over a number of frames.
    int PassesOver(int frames) {
        // The counter runs on from frame to frame, so only the difference across the steps counts.
        // Partial syncs do not show up here; WorkOver tells those apart.
        const int before = canvas()->layoutPasses();
        e.Step(frames);
        return canvas()->layoutPasses() - before;
    }
    enum Work { None, SyncMoved, Layout };
    // The most a canvas did over a number of frames.
    Work WorkOver(int frames) {
        // Both counters are read before the frames run; read later they would already contain the
        // work to be measured.
        const int layouts = canvas()->layoutPasses(), syncs = canvas()->partialSyncs();
        e.Step(frames);
        // Layout wins over a partial sync seen in the same frames. A result of SyncMoved therefore
        // also proves that no layout pass ran, and None that neither counter moved.
        if (canvas()->layoutPasses() != layouts) return Layout;
        return canvas()->partialSyncs() != syncs ? SyncMoved : None;
    }
};

// Each case gets a new tree, lets it settle, makes one change and checks three things: how much
// work followed, that the work stopped again, and that a full sync afterwards moves nothing.
TEST_F(LayoutDirtyTest, ACleanFrameDoesNoLayoutAndEachChangeLaysOutAgain) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument, so the table can be written before any tree exists and
        // each change looks its objects up in the tree just built.
        std::function<void(LayoutDirtyTest&)> change;
        Work work;
    };
    // The expected work depends on where the object sits as well as on the change: a new anchored
    // position on Free, which no layout group places, costs a partial sync, while the same call on
    // List/B, a row of the vertical group, costs a layout. Writing a value that already holds,
    // such as size 200 by 100 on Free, costs nothing.
    const std::vector<Case> cases = {
        {"nothing", [](LayoutDirtyTest&) {}, None},
        {"the same size again", [](LayoutDirtyTest& t) { t.Rt("Free")->SetSizeDelta({200, 100}); }, None},
        {"a text's words", [](LayoutDirtyTest& t) { t.At("Free/Label")->GetComponent<Text>()->setText("丙丁"); }, None},
        {"size", [](LayoutDirtyTest& t) { t.Rt("Free")->SetSizeDelta({220, 100}); }, Layout},
        {"a row's size", [](LayoutDirtyTest& t) { t.Rt("List/A")->SetSizeDelta({50, 60}); }, Layout},
        {"anchors", [](LayoutDirtyTest& t) { t.Rt("Free")->SetAnchors({0, 0}, {1, 0}); }, Layout},
        {"pivot", [](LayoutDirtyTest& t) { t.Rt("Free")->SetPivot({0, 0}); }, Layout},
        {"position", [](LayoutDirtyTest& t) { t.Rt("Free")->SetAnchoredPositionY(-30); }, SyncMoved},
        {"a row's position", [](LayoutDirtyTest& t) { t.Rt("List/B")->SetAnchoredPositionY(-30); }, Layout},
        {"a row switched off", [](LayoutDirtyTest& t) { t.At("List/B")->SetActive(false); }, Layout},
        {"the canvas switched off and on",
         [](LayoutDirtyTest& t) {
             // The step in between lets a whole frame pass with the canvas off. Work is counted
             // only after the change returns, so the layout expected here is the one that follows
             // switching on.
             t.canvasObject->SetActive(false);
             t.e.Step(1);
             t.canvasObject->SetActive(true);
         },
         Layout},
        {"a new parent", [](LayoutDirtyTest& t) { t.At("List/C")->SetParent(t.At("Free"), false); }, Layout},
        {"a row added",
         [](LayoutDirtyTest& t) { t.scene().CreateObject("D", t.At("List"))->AddComponent<RectTransform>(); }, Layout},
        {"a row destroyed", [](LayoutDirtyTest& t) { t.scene().Destroy(t.At("List/A")); }, Layout},
        {"rows reordered", [](LayoutDirtyTest& t) { t.At("List/C")->SetAsFirstSibling(); }, Layout},
        {"the list's layout switched off",
         [](LayoutDirtyTest& t) { t.At("List")->GetComponent<VerticalLayoutGroup>()->setEnabled(false); }, Layout},
        {"a layout added", [](LayoutDirtyTest& t) { t.At("Free")->AddComponent<HorizontalLayoutGroup>(); }, Layout},
        {"a layout's setting",
         [](LayoutDirtyTest& t) {
             // The spacing is written straight to the field and the list is then marked by hand.
             // The cases for the holder's position and the canvas's resolution also write fields
             // but mark nothing, and still expect a layout.
             t.At("List")->GetComponent<VerticalLayoutGroup>()->spacing = 9;
             t.At("List")->MarkLayoutDirty();
         },
         Layout},
        {"scaled by an animation",
         [](LayoutDirtyTest& t) {
             // The curve runs from scale 1 at time 0 to 2 at time 1, so sampling at 0.5 gives a
             // value away from the starting 1, which makes this a real change. The path "Free" is
             // looked up from the canvas object passed to Sample.
             AnimationClip clip;
             clip.curves.push_back({"Free", AnimProperty::ScaleX, {{0, 1}, {1, 2}}});
             clip.Sample(t.canvasObject, 0.5f);
         },
         SyncMoved},
        {"moved by setPosition", [](LayoutDirtyTest& t) { t.At("Free/Label")->setPosition({5, 5, 0}); }, SyncMoved},
        {"put where it stands", [](LayoutDirtyTest& t) { t.At("Free")->setPosition(t.At("Free")->position()); }, None},
        {"the screen's size",
         [](LayoutDirtyTest& t) { t.e.platform().SetScreenSize({1280, 720}); }, Layout},
        {"the canvas's parent moved", [](LayoutDirtyTest& t) { t.holder->localPosition.x += 3; }, Layout},
        {"the canvas's resolution", [](LayoutDirtyTest& t) { t.canvas()->referenceResolution = {1280, 720}; }, Layout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        // A new tree needs its first layout; these frames take it, so that the check on the next
        // line sees clean frames only.
        e.Step(3);
        EXPECT_EQ(PassesOver(5), 0) << "a clean frame laid the tree out";
        c.change(*this);
        // The window is three frames, so it does not pin which of them does the work, only the
        // heaviest kind among them.
        EXPECT_EQ(WorkOver(3), c.work);
        EXPECT_EQ(PassesOver(5), 0) << "the tree did not settle";
        // Where it settled is where a full layout puts it.
        std::vector<Vector3> settled;
        // Breadth-first list of the tree. The vector grows while it is walked, so the outer loop
        // goes by index; an iterator could be left dangling by push_back.
        std::vector<GameObject*> all{canvasObject};
        for (size_t i = 0; i < all.size(); ++i)
            for (auto& ch : all[i]->children()) all.push_back(ch.get());
        // Has to be copied before SyncTree, which writes to the same positions.
        for (auto* g : all) settled.push_back(g->localPosition);
        // Called directly, this lays the tree out whether or not anything is marked as changed. If
        // the lazy path had skipped something, an object would move here and differ from its
        // recorded position.
        canvas()->SyncTree();
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i]->localPosition.x, settled[i].x) << all[i]->Path();
            EXPECT_EQ(all[i]->localPosition.y, settled[i].y) << all[i]->Path();
        }
        // Takes the canvas below it along. Both pointers of the fixture are stale from here until
        // the next Build.
        scene().DestroyImmediate(holder);
        // The engine outlives the case, and one case sets the screen to 1280 by 720; without this
        // the cases after it would run on that size.
        e.platform().SetScreenSize({1920, 1080});
    }
}

// Random trees of widgets, lists with fitters, texts and nested canvases under random changes made
// through the rect transform's setters and the hierarchy's calls: the canvas that lays out only
// after a change ends every frame as the one laid out every frame.
TEST_F(LayoutDirtyTest, SameTreesAsLayingOutEveryFrame) {
    // The fixed seed gives the same trees and changes on each run, so the tree and frame numbers
    // in a failure message lead back to the same state.
    testing_support::RandomWidgets random{38, {.text = "字", .nestedCanvases = true, .layoutOneIn = 6,
                                               .layoutEitherWay = true, .layoutElements = true, .positions = true}};
    auto real = [&](float lo, float hi) { return random.Real(lo, hi); };
    auto pick = [&](int lo, int hi) { return random.Pick(lo, hi); };
    // Parents come before their children and siblings keep their order, so in two equal trees one
    // index names the same object on both sides.
    auto nodes = [](GameObject* root) {
        std::vector<GameObject*> all{root};
        for (size_t i = 0; i < all.size(); ++i)
            for (auto& ch : all[i]->children()) all.push_back(ch.get());
        return all;
    };
    for (int tree = 0; tree < 12; ++tree) {
        nlohmann::json json = {{"name", "Canvas"},
                               {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}}}},
                               {"children", random.CanvasChildren()}};
        if (pick(0, 4) == 0) json["components"][0]["renderMode"] = "WorldSpace";
        // Both trees come from the same json, with all random choices already made in it.
        GameObject* lazy = scene().Instantiate(json, nullptr);
        GameObject* every = scene().Instantiate(json, nullptr);
        // The one laid out every frame does it below, not in the frame's late pass.
        every->GetComponent<Canvas>()->setEnabled(false);
        for (int frame = 0; frame < 60; ++frame) {
            const std::string where = "tree " + std::to_string(tree) + " frame " + std::to_string(frame);
            // Collected anew each frame, because the change of the frame before may have added,
            // destroyed, moved or reordered objects.
            std::vector<GameObject*> la = nodes(lazy), ea = nodes(every);
            ASSERT_EQ(la.size(), ea.size()) << where;
            // Bounds are inclusive. Kinds 12 and 13 fall to the default below, so some frames
            // change nothing; a tree with only its canvas left always gets such a frame.
            const int kind = la.size() < 2 ? 13 : pick(0, 13);
            // Starts at 1, so the canvas itself is never the object that is changed, moved or
            // destroyed. The new parent drawn on the next line may be the canvas.
            const size_t k = la.size() < 2 ? 0 : size_t(pick(1, int(la.size()) - 1));
            const size_t other = size_t(pick(0, int(la.size()) - 1));
            // All values are drawn before the loop over the two sides, whether or not the kind
            // uses them. Drawn inside it, each side would get different numbers and the trees
            // would part.
            const Vector2 v{real(-100, 200), real(-100, 200)};
            const bool flag = pick(0, 1) == 1;
            const int index = pick(0, 3);
            for (int side = 0; side < 2; ++side) {
                std::vector<GameObject*>& all = side ? ea : la;
                GameObject* g = all[k];
                RectTransform* rt = RectTransform::Of(g);
                switch (kind) {
                    case 0: if (rt) rt->SetSizeDelta(v); break;
                    case 1: if (rt) rt->SetAnchoredPosition(v); break;
                    // Maps v from -100..200 to about -0.03..0.97, so a pivot slightly outside the
                    // rectangle also occurs.
                    case 2: if (rt) rt->SetPivot({v.x / 300 + 0.3f, v.y / 300 + 0.3f}); break;
                    // The lower anchor lands in 0..0.75 (v.y = 100 gives 0.5), always below the
                    // upper anchor at 1.
                    case 3: if (rt) rt->SetAnchors({0, v.y / 400 + 0.25f}, {1, 1}); break;
                    case 4: g->SetActive(flag); break;
                    // The scale stays within 0.5..2 and so never reaches zero or turns negative.
                    // The field is written directly, hence the mark after it.
                    case 5: g->localScale = {v.x / 200 + 1, v.y / 200 + 1, 1}; g->MarkTransformDirty(); break;
                    case 11: g->localPosition = {v.x, v.y, v.x / 100}; g->MarkTransformDirty(); break;
                    // Skips an object as its own parent and the parent it already has. The flag
                    // goes in as SetParent's second argument, so both of its settings come up.
                    case 6: if (k != other && all[other] != g->parent()) g->SetParent(all[other], flag); break;
                    // The index goes up to 3 however many siblings there are, so values past the
                    // last one are tried too.
                    case 7: g->SetSiblingIndex(index); break;
                    case 8: {
                        GameObject* n = scene().CreateObject("New", g);
                        n->AddComponent<RectTransform>()->SetSizeDelta(v);
                        break;
                    }
                    // Only leaves are destroyed, which keeps the tree from losing a whole branch
                    // at once. The pointers in the list to this object are dead afterwards, and
                    // nothing uses them before the lists are collected again.
                    case 9: if (g->childCount() == 0) scene().DestroyImmediate(g); break;
                    case 10: if (auto* lg = g->GetComponent<LayoutGroup>()) lg->setEnabled(flag); break;
                    default: break;  // a frame without a change
                }
            }
            // The lazy tree does its own work inside this step. The other one, its canvas
            // disabled, is brought up to date by the call after it, so both are compared with the
            // same change applied.
            e.Step(1);
            every->GetComponent<Canvas>()->SyncTree();
            ExpectSame(lazy, every, where);
            // Stops at the first frame that differs; the trees would stay apart and bury the cause
            // under later failures.
            if (::testing::Test::HasFailure()) return;
        }
        scene().DestroyImmediate(lazy);
        scene().DestroyImmediate(every);
    }
}

}  // namespace
