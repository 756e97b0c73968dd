// Pins the canvas's bringing up to date, which works each object's rectangle and position out on its
// way down the tree, to the plain form that asks every object's rect transform for its space and
// rectangle (climbing its parents) and sets its world position: on random trees with nested
// canvases, scaled, anchored and pivoted widgets, objects without a rect transform in between,
// texts, layouts and inactive objects, the same local positions and text boxes, bit for bit, over
// several rounds of changes.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"
#include "support/RandomWidgets.h"

using namespace engine;

namespace {

void PlainSyncNode(GameObject* g) {
    if (!g->activeSelf() || g->destroyed()) return;
    if (auto* rt = RectTransform::Of(g)) {
        RectSpace s = rt->space();
        g->setPosition({s.offset.x, s.offset.y, g->position().z});
        if (auto* t = g->GetComponent<Text>()) {
            Rect r = rt->rect();
            t->boxSize = {r.width, r.height};
            t->pivot = rt->pivot();
            t->pixelsPerUnit = s.scale.y != 0 ? 1 / s.scale.y : 1;
        }
    }
    for (auto& ch : g->children()) PlainSyncNode(ch.get());
}

void PlainSync(GameObject* canvasObject) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvasObject);
    PlainSyncNode(canvasObject);
}

void ExpectSame(const GameObject* a, const GameObject* b, const std::string& where) {
    ASSERT_EQ(a->childCount(), b->childCount()) << where;
    EXPECT_EQ(a->localPosition.x, b->localPosition.x) << where;
    EXPECT_EQ(a->localPosition.y, b->localPosition.y) << where;
    EXPECT_EQ(a->localPosition.z, b->localPosition.z) << where;
    const auto* ta = a->GetComponent<Text>();
    const auto* tb = b->GetComponent<Text>();
    ASSERT_EQ(ta == nullptr, tb == nullptr) << where;
    if (ta) {
        EXPECT_EQ(ta->boxSize.x, tb->boxSize.x) << where;
        EXPECT_EQ(ta->boxSize.y, tb->boxSize.y) << where;
        EXPECT_EQ(ta->pivot.x, tb->pivot.x) << where;
        EXPECT_EQ(ta->pixelsPerUnit, tb->pixelsPerUnit) << where;
    }
    for (size_t i = 0; i < a->childCount(); ++i)
        ExpectSame(a->GetChild(i), b->GetChild(i), where + "/" + a->GetChild(i)->name());
}

class CanvasSyncEqualityTest : public ::testing::Test {
protected:
    testing_support::RandomWidgets random{1234, {.most = 150, .text = "文字", .nestedCanvases = true,
                                                 .layoutOneIn = 9, .positions = true}};
    float Real(float lo, float hi) { return random.Real(lo, hi); }
    int Pick(int lo, int hi) { return random.Pick(lo, hi); }
    testing_support::HeadlessEngine e;
};

TEST_F(CanvasSyncEqualityTest, SamePositionsAndTextBoxesAsEachRectTransformAsked) {
    Scene& scene = e.rt().scene();
    for (int tree = 0; tree < 30; ++tree) {
        const nlohmann::json kids = random.CanvasChildren();
        const nlohmann::json canvas = {
            {"name", "Canvas"},
            {"position", {Real(-10, 10), Real(-10, 10), 0}},
            {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}}}},
            {"children", kids}};
        // Under an object that has no rect transform half of the time, a world-space canvas now and then.
        GameObject* holder = Pick(0, 1) ? scene.CreateObject("Holder") : nullptr;
        if (holder) holder->localPosition = {Real(-5, 5), Real(-5, 5), 1};
        nlohmann::json fastJson = canvas;
        if (Pick(0, 5) == 0) fastJson["components"][0]["renderMode"] = "WorldSpace";
        nlohmann::json plainJson = fastJson;
        GameObject* fast = scene.Instantiate(fastJson, holder);
        GameObject* plain = scene.Instantiate(plainJson, holder);
        for (GameObject* g : {fast, plain}) g->GetComponent<Canvas>()->SetViewOverride({{3, -2}, 1080, {0, 0, 1920, 1080}});
        for (int round = 0; round < 3; ++round) {
            fast->GetComponent<Canvas>()->SyncTree();
            PlainSync(plain);
            ExpectSame(fast, plain, "tree " + std::to_string(tree) + " round " + std::to_string(round));
            // The same change on both: a child moved, scaled or switched.
            std::vector<GameObject*> fa{fast}, pa{plain};
            for (size_t i = 0; i < fa.size(); ++i)
                for (size_t c = 0; c < fa[i]->childCount(); ++c) {
                    fa.push_back(fa[i]->GetChild(c));
                    pa.push_back(pa[i]->GetChild(c));
                }
            const size_t k = size_t(Pick(0, int(fa.size()) - 1));
            const Vector3 scale{Real(0.5f, 2), Real(0.5f, 2), 1};
            const Vector2 moved{Real(-100, 100), Real(-100, 100)};
            for (GameObject* g : {fa[k], pa[k]}) {
                g->localScale = scale;
                if (auto* rt = RectTransform::Of(g)) rt->SetAnchoredPosition(moved);
            }
        }
        scene.DestroyImmediate(fast);
        scene.DestroyImmediate(plain);
        if (holder) scene.DestroyImmediate(holder);
    }
}

}  // namespace
