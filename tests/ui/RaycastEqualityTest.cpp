// Pins the UI raycast, which works each object's rectangle out on its way down the tree, to the plain
// form that asks every hit graphic's rect transform for its world rectangle (climbing its parents):
// on random trees of two canvases with nested, scaled, anchored and pivoted widgets, objects without
// a rect transform in between, inactive objects and canvas groups that block or pass raycasts, the
// same hits in the same order with the same world points at many pointer positions.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"
#include "support/RandomWidgets.h"

using namespace engine;

namespace {

struct Plain {
    Graphic* graphic;
    Canvas* canvas;
    int order, index;
};

void PlainCollect(GameObject* g, Canvas* canvas, bool blocks, std::vector<Plain>& out, int& index) {
    if (!g->activeSelf() || g->destroyed()) return;
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled() && !canvas) canvas = c;
    if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
        if (cg->ignoreParentGroups) blocks = true;
        if (!cg->blocksRaycasts) blocks = false;
    }
    if (canvas && blocks)
        for (auto& c : g->components())
            if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->enabled() && gr->raycastTarget)
                out.push_back({gr, canvas, canvas->sortingOrder, index++});
    for (auto& ch : g->children()) PlainCollect(ch.get(), canvas, blocks, out, index);
}

std::vector<RaycastResult> PlainRaycast(const Scene& scene, Vector2 screen) {
    std::vector<Plain> all;
    int index = 0;
    for (auto& r : scene.roots()) PlainCollect(r.get(), nullptr, true, all, index);
    std::stable_sort(all.begin(), all.end(), [](const Plain& a, const Plain& b) {
        return a.order != b.order ? a.order > b.order : a.index > b.index;
    });
    std::vector<RaycastResult> out;
    for (auto& c : all) {
        if (!c.canvas->InViewport(screen)) continue;
        const Vector2 world = c.canvas->ScreenToWorld(screen);
        auto* rt = c.graphic->rectTransform();
        if (!rt || !rt->worldRect().Contains(world) || !c.graphic->HitTest(world)) continue;
        out.push_back({c.graphic->gameObject(), c.graphic, c.canvas, world});
    }
    return out;
}

class RaycastEqualityTest : public ::testing::Test {
protected:
    testing_support::RandomWidgets random{
        4711, {.depth = 4, .withoutRectOneIn = 8, .graphics = true, .canvasGroups = true}};
    float Real(float lo, float hi) { return random.Real(lo, hi); }
    int Pick(int lo, int hi) { return random.Pick(lo, hi); }
    testing_support::HeadlessEngine e;
};

TEST_F(RaycastEqualityTest, SameHitsAsWorldRectanglesAskedOneByOne) {
    Scene& scene = e.rt().scene();
    int hits = 0;
    for (int tree = 0; tree < 40; ++tree) {
        std::vector<GameObject*> made;
        for (int c = 0; c < 2; ++c) {
            const nlohmann::json kids = random.CanvasChildren();
            auto* root = scene.Instantiate(
                {{"name", "Canvas" + std::to_string(c)},
                 {"components",
                  {{{"type", "Canvas"}, {"sortingOrder", Pick(0, 2)}}, {{"type", "RectTransform"}}}},
                 {"children", kids}});
            root->GetComponent<Canvas>()->SetViewOverride({{0, 0}, 1080, {0, 0, 1920, 1080}});
            for (auto& ch : root->children())
                if (Pick(0, 3) == 0) ch->localScale = {Real(0.5f, 2), Real(0.5f, 2), 1};
            made.push_back(root);
        }
        std::vector<RaycastResult> fast;
        for (int p = 0; p < 60; ++p) {
            const Vector2 screen{Real(-20, 1940), Real(-20, 1100)};
            EventSystem::RaycastAll(scene, screen, fast);
            const auto plain = PlainRaycast(scene, screen);
            ASSERT_EQ(fast.size(), plain.size()) << "tree " << tree << " point " << p;
            for (size_t i = 0; i < plain.size(); ++i) {
                EXPECT_EQ(fast[i].gameObject, plain[i].gameObject);
                EXPECT_EQ(fast[i].graphic, plain[i].graphic);
                EXPECT_EQ(fast[i].canvas, plain[i].canvas);
                EXPECT_EQ(fast[i].worldPosition.x, plain[i].worldPosition.x);
                EXPECT_EQ(fast[i].worldPosition.y, plain[i].worldPosition.y);
            }
            hits += int(plain.size());
        }
        for (auto* g : made) scene.DestroyImmediate(g);
    }
    EXPECT_GT(hits, 500);
}

}  // namespace
