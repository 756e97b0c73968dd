// Pins the UI raycast, which works each object's rectangle out on its way down the tree, to the plain
// form that asks every hit graphic's rect transform for its world rectangle (climbing its parents):
// on random trees of two canvases with nested, scaled, anchored and pivoted widgets, objects without
// a rect transform in between, inactive objects and canvas groups that block or pass raycasts, the
// same hits in the same order with the same world points at many pointer positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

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
    std::mt19937 rng{4711};
    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    nlohmann::json Widget(int depth, int& count) {
        nlohmann::json components = nlohmann::json::array();
        if (Pick(0, 7) != 0) {
            const float a = Real(0, 1), b = Real(0, 1);
            components.push_back({{"type", "RectTransform"},
                                  {"anchorMin", {std::min(a, b), Real(0, 0.5f)}},
                                  {"anchorMax", {std::max(a, b), Real(0.5f, 1)}},
                                  {"pivot", {Real(0, 1), Real(0, 1)}},
                                  {"anchoredPosition", {Real(-300, 300), Real(-200, 200)}},
                                  {"sizeDelta", {Real(-50, 400), Real(-50, 300)}}});
        }
        if (Pick(0, 2) != 0) components.push_back({{"type", "Graphic"}, {"raycastTarget", Pick(0, 5) != 0}});
        if (Pick(0, 5) == 0)
            components.push_back({{"type", "CanvasGroup"},
                                  {"blocksRaycasts", Pick(0, 2) != 0},
                                  {"ignoreParentGroups", Pick(0, 3) == 0}});
        nlohmann::json children = nlohmann::json::array();
        if (depth < 4)
            for (int i = 0, n = Pick(0, 4); i < n && count < 120; ++i)
                children.push_back(Widget(depth + 1, ++count));
        nlohmann::json w = {
            {"name", "W" + std::to_string(count)}, {"components", components}, {"children", children}};
        if (Pick(0, 9) == 0) w["active"] = false;
        return w;
    }
    testing_support::HeadlessEngine e;
};

TEST_F(RaycastEqualityTest, SameHitsAsWorldRectanglesAskedOneByOne) {
    Scene& scene = e.rt().scene();
    int hits = 0;
    for (int tree = 0; tree < 40; ++tree) {
        std::vector<GameObject*> made;
        for (int c = 0; c < 2; ++c) {
            int count = 0;
            nlohmann::json kids = nlohmann::json::array();
            for (int i = 0; i < 4; ++i) kids.push_back(Widget(1, ++count));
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
