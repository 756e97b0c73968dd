// Pins the UI toolkit: rect placement under a screen-space canvas and re-parenting that keeps the
// world position as last child; raycasts front to back honouring blocks-raycasts, with pointer over
// UI and over an interactable button; button clicks and the interactable gate; slider changes from
// code firing the event (clamped, whole numbers); a vertical layout with a fitted content height.
#include <gtest/gtest.h>

#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Three siblings under one canvas: Back fills it, Panel sits in the centre with the Ok button on
// its left half, and Corner hangs in the upper right. Later siblings lie in front of earlier ones,
// which the raycast tests depend on, and their number fixes the sibling index expected after
// re-parenting.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = scene().Instantiate(nlohmann::json::parse(R"({
          "name": "Canvas",
          "components": [{"type": "Canvas"}, {"type": "RectTransform"}, {"type": "EventSystem"}],
          "children": [
            {"name": "Back", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Graphic"}]},
            {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]}, {"type": "CanvasGroup"}],
             "children": [
               {"name": "Ok", "components": [{"type": "RectTransform", "anchoredPosition": [-100, 0], "sizeDelta": [100, 50]},
                                              {"type": "Graphic"}, {"type": "Button"}]}
             ]},
            {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                               "pivot": [1, 1], "sizeDelta": [200, 100]}, {"type": "Graphic"}]}
          ]})"));
        // Fixes the view so that one world unit is one pixel and the world origin is the screen
        // centre. A screen point is therefore the world point plus (960, 540), whatever the
        // headless screen size is.
        root->GetComponent<Canvas>()->SetViewOverride({{0, 0}, 1080, {0, 0, 1920, 1080}});
    }
    Scene& scene() { return e.rt().scene(); }
    GameObject* Obj(const char* path) { return root->Find(path); }
    // Returns the name of the frontmost hit, or "-" when the ray meets nothing.
    std::string FrontAt(Vector2 screen) {
        std::vector<RaycastResult> hits;
        EventSystem::RaycastAll(scene(), screen, hits);
        return hits.empty() ? "-" : hits.front().gameObject->name();
    }
    testing_support::HeadlessEngine e;
    GameObject* root = nullptr;
};

TEST_F(WidgetTest, RectsUnderTheCanvasAndReparentingKeepsTheWorldPosition) {
    EXPECT_EQ(RectTransform::Of(root)->worldRect(), (Rect{-960, -540, 1920, 1080}));
    // Anchors and pivot are both the upper right corner (960, 540), so the lower left is 960 - 200
    // = 760 and 540 - 100 = 440.
    EXPECT_EQ(RectTransform::Of(Obj("Corner"))->worldRect(), (Rect{760, 440, 200, 100}));
    // The centre is at (-100, 0); taking off half of 100 x 50 gives the lower left corner (-150,
    // -25).
    EXPECT_EQ(RectTransform::Of(Obj("Panel/Ok"))->worldRect(), (Rect{-150, -25, 100, 50}));
    auto* ok = RectTransform::Of(Obj("Panel/Ok"));
    // Corner has another anchor frame than Panel, so the anchored position has to be recomputed
    // for the world rectangle to stay the same. Corner had no children, hence index 0.
    ok->SetParent(Obj("Corner"));
    EXPECT_EQ(ok->gameObject()->parent(), Obj("Corner"));
    EXPECT_EQ(ok->gameObject()->GetSiblingIndex(), 0);
    EXPECT_EQ(ok->worldRect(), (Rect{-150, -25, 100, 50}));
    ok->SetParent(root);
    // Back, Panel and Corner hold indices 0 to 2, so the last place is 3.
    EXPECT_EQ(ok->gameObject()->GetSiblingIndex(), 3);
    EXPECT_EQ(ok->worldRect(), (Rect{-150, -25, 100, 50}));
}

TEST_F(WidgetTest, RaycastsFrontToBackHonourBlocksRaycasts) {
    Vector2 onOk{960 - 100, 540};  // screen pixels, origin lower left
    EXPECT_EQ(FrontAt(onOk), "Ok");
    // This is world (940, 520), inside Corner's 760..960 by 440..540. The next point, world (-950,
    // -530), is covered by Back alone.
    EXPECT_EQ(FrontAt({1900, 1060}), "Corner");
    EXPECT_EQ(FrontAt({10, 10}), "Back");
    EXPECT_TRUE(EventSystem::IsPointerOverButton(scene(), onOk));
    auto* group = Obj("Panel")->GetComponent<CanvasGroup>();
    // Interactable and blocks-raycasts are separate gates. Clearing the first leaves Ok as the
    // front hit but no longer counts it as a button under the pointer; clearing the second takes
    // Ok out of the hits, and Back shows through.
    group->interactable = false;
    EXPECT_EQ(FrontAt(onOk), "Ok");
    EXPECT_FALSE(EventSystem::IsPointerOverButton(scene(), onOk));
    group->blocksRaycasts = false;
    EXPECT_EQ(FrontAt(onOk), "Back");
    // Back was the last graphic under this point: Panel has none of its own and Corner does not
    // reach that far left.
    Obj("Back")->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(scene(), onOk));
    std::vector<RaycastResult> scratch;
    // Corner is hit here but carries no Button, so the typed query has to look at the component
    // and not just at the hit.
    EXPECT_FALSE(EventSystem::IsPointerOver<Button>(scene(), {1900, 1060}, scratch));
}

TEST_F(WidgetTest, ButtonClicksPassTheInteractableGate) {
    auto* es = root->GetComponent<EventSystem>();
    auto* button = Obj("Panel/Ok")->GetComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Vector2 onOk{860, 540};
    // A click needs the press and the release on the same button; the press alone changes the
    // selection state and raises nothing.
    es->ProcessPointer(onOk, true, 0);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    es->ProcessPointer(onOk, false, 0);
    EXPECT_EQ(clicks, 1);
    // Released elsewhere: no click.
    es->ProcessPointer(onOk, true, 0);
    es->ProcessPointer({10, 10}, false, 0);
    EXPECT_EQ(clicks, 1);
    // The state reads Disabled at once, with no pointer event in between.
    button->interactable = false;
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    es->ProcessPointer(onOk, true, 0);
    es->ProcessPointer(onOk, false, 0);
    // Click from code passes the same gate as the pointer, so the count stays at 1.
    button->Click();
    EXPECT_EQ(clicks, 1);
    // Interactable again, so what keeps the count at 1 here is the removal of the listeners and
    // not the gate.
    button->interactable = true;
    button->onClick.RemoveAllListeners();
    button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, SliderChangesFromCodeFireTheEvent) {
    auto* s = Obj("Corner")->AddComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // Neither the new range nor the whole-number switch raises the event here, as seen holds
    // nothing from them.
    s->setMaxValue(10);
    s->setWholeNumbers(true);
    // 3.6 rounds to 4 and fires. Setting 4 again is no change and stays silent, and 25 is clamped
    // to 10 and fires. After the silent set to 2, setting 2 is again no change, which leaves {4,
    // 10}.
    s->setValue(3.6f);
    s->setValue(4);
    s->setValue(25);
    s->SetValueWithoutNotify(2);
    s->setValue(2);
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
    EXPECT_EQ(s->value(), 2);
    // The minimum is still 0, so 2 out of 0..10 is 0.2.
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.2f);
}

TEST_F(WidgetTest, VerticalLayoutWithFittedContent) {
    // The content is pinned to the canvas's top edge with its pivot there too, so a fitted height
    // grows downwards from y = 540. B is inactive to show that such a child takes up neither
    // height nor spacing.
    auto* content = scene().Instantiate(nlohmann::json::parse(R"({
      "name": "Content",
      "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
                     {"type": "VerticalLayoutGroup", "padding": [10, 10, 5, 5], "spacing": 4, "childForceExpandWidth": true},
                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
      "children": [
        {"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [50, 30]}]},
        {"name": "B", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [50, 30]}]},
        {"name": "C", "components": [{"type": "RectTransform", "sizeDelta": [50, 20]}]}
      ]})"),
                                         root);
    // No frame is run in this test, so the layout has to be brought up to date by hand before the
    // rectangles are read.
    root->GetComponent<Canvas>()->SyncTree();
    // 5 top + 30 for A + 4 spacing + 20 for C + 5 bottom = 64.
    EXPECT_EQ(RectTransform::Of(content)->worldRect(), (Rect{-960, 540 - 64, 1920, 64}));
    // The side padding leaves 1920 - 10 - 10 = 1900 of width, which overrides the child's own 50.
    // The lower edge is 5 + 30 = 35 below the top.
    EXPECT_EQ(RectTransform::Of(content->Find("A"))->worldRect(), (Rect{-950, 540 - 35, 1900, 30}));
    // C starts 5 + 30 + 4 = 39 below the top and ends at 59; its pivot in the middle gives the 49
    // checked next.
    EXPECT_EQ(RectTransform::Of(content->Find("C"))->worldRect(), (Rect{-950, 540 - 59, 1900, 20}));
    // Objects follow their rectangles' pivots.
    EXPECT_EQ(content->Find("C")->position().y, 540 - 49);
}

}  // namespace
