#pragma once
// Random trees of UI widgets (as scene JSON) for the tests that pin a fast form of the canvas's work to
// a plain one: rect transforms with random anchors, pivots, positions and sizes, and, as the options
// ask, texts, nested canvases, layout groups with fitters, layout elements, raycast graphics, canvas
// groups, object positions and scales; now and then an inactive object. The draws come in a fixed
// order, so one seed gives one tree.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace testing_support {

struct RandomWidgetOptions {
    int depth = 5;                // widgets below this depth have no children
    int most = 120;               // no more widgets than this in one tree
    int withoutRectOneIn = 7;     // one widget in this many has no rect transform
    const char* text = nullptr;   // one in four has a text of these words
    bool nestedCanvases = false;  // one in thirteen is a canvas of its own
    // One in this many lays its children out (0: none); vertically only, or either way with its
    // children's widths controlled or not.
    int layoutOneIn = 0;
    bool layoutEitherWay = false;
    bool layoutElements = false;  // one in seven sets its preferred height
    bool graphics = false;        // two in three have a graphic, most of them raycast targets
    bool canvasGroups = false;    // one in six has a canvas group that blocks raycasts or not
    bool positions = false;       // every widget has a random position, one in four a random scale
};

class RandomWidgets {
public:
    RandomWidgets(std::uint32_t seed, RandomWidgetOptions options) : rng(seed), o_(options) {}

    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // A widget at a depth with its children; `count` is the number of widgets made so far in the tree.
    nlohmann::json Widget(int depth, int& count) {
        nlohmann::json components = nlohmann::json::array();
        if (Pick(0, o_.withoutRectOneIn - 1) != 0) {
            const float a = Real(0, 1), b = Real(0, 1);
            components.push_back({{"type", "RectTransform"},
                                  {"anchorMin", {std::min(a, b), Real(0, 0.5f)}},
                                  {"anchorMax", {std::max(a, b), Real(0.5f, 1)}},
                                  {"pivot", {Real(0, 1), Real(0, 1)}},
                                  {"anchoredPosition", {Real(-300, 300), Real(-200, 200)}},
                                  {"sizeDelta", {Real(-50, 400), Real(-50, 300)}}});
        }
        if (o_.text && Pick(0, 3) == 0) components.push_back({{"type", "Text"}, {"text", o_.text}});
        if (o_.nestedCanvases && Pick(0, 12) == 0) components.push_back({{"type", "Canvas"}, {"sortingOrder", 1}});
        if (o_.layoutOneIn && Pick(0, o_.layoutOneIn - 1) == 0) {
            nlohmann::json layout = {{"type", "VerticalLayoutGroup"}};
            if (o_.layoutEitherWay && !Pick(0, 1)) layout["type"] = "HorizontalLayoutGroup";
            layout["spacing"] = Real(0, 10);
            if (o_.layoutEitherWay) layout["childControlWidth"] = Pick(0, 1) == 1;
            layout["childForceExpandWidth"] = Pick(0, 1) == 1;
            components.push_back(layout);
            if (Pick(0, 1)) components.push_back({{"type", "ContentSizeFitter"}, {"verticalFit", "PreferredSize"}});
        }
        if (o_.layoutElements && Pick(0, 6) == 0)
            components.push_back({{"type", "LayoutElement"}, {"preferredHeight", Real(10, 80)}});
        if (o_.graphics && Pick(0, 2) != 0)
            components.push_back({{"type", "Graphic"}, {"raycastTarget", Pick(0, 5) != 0}});
        if (o_.canvasGroups && Pick(0, 5) == 0)
            components.push_back({{"type", "CanvasGroup"},
                                  {"blocksRaycasts", Pick(0, 2) != 0},
                                  {"ignoreParentGroups", Pick(0, 3) == 0}});
        nlohmann::json children = nlohmann::json::array();
        if (depth < o_.depth)
            for (int i = 0, n = Pick(0, 4); i < n && count < o_.most; ++i)
                children.push_back(Widget(depth + 1, ++count));
        nlohmann::json w = {{"name", "W" + std::to_string(count)}, {"components", components}, {"children", children}};
        if (o_.positions) {
            w["position"] = {Real(-50, 50), Real(-50, 50), Real(-3, 3)};
            if (Pick(0, 3) == 0) w["scale"] = {Real(0.5f, 2), Real(0.5f, 2), 1};
        }
        if (Pick(0, 9) == 0) w["active"] = false;
        return w;
    }

    // The four widgets of a canvas's first level, each with its children.
    nlohmann::json CanvasChildren() {
        int count = 0;
        nlohmann::json kids = nlohmann::json::array();
        for (int i = 0; i < 4; ++i) kids.push_back(Widget(1, ++count));
        return kids;
    }

    std::mt19937 rng;

private:
    RandomWidgetOptions o_;
};

}  // namespace testing_support
