/*
 * Gives screen tests a common base on a headless engine. SetUp points the global trace at the
 * fixture's own list, makes views accept FakeAnimator as their animator, registers the component
 * names used in templates and builds the parent objects. A test then writes its templates, opens
 * the content folder and hands a parent to a panel or window manager. Controller callbacks and
 * animator switches land in one list in the order they happen, so whole sequences can be compared.
 * TearDown undoes both global settings.
 */
#pragma once
// A headless engine with a temporary content folder of screen templates, the UI parents, and a
// trace that the test screens and their animators write to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UI/Base/UIBaseView.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"
#include "engine/anim/Animator.h"
#include "engine/scene/CanvasGroup.h"
#include "support/Harness.h"

namespace uitest {

// Null outside a running test, so late calls to Trace are dropped. The trace list is destroyed
// before the engine, and a component disabled during that teardown must not write to it.
inline std::vector<std::string>* gTrace = nullptr;
inline void Trace(const std::string& s) {
    if (gTrace) gTrace->push_back(s);
}

// Stands in for an animator: its object's switches show in the trace.
class FakeAnimator : public engine::Component {
public:
    std::string tag;
    void Deserialize(const nlohmann::json& j) override { tag = j.value("tag", std::string()); }
    void OnEnable() override { Trace(tag + ".animOn"); }
    void OnDisable() override { Trace(tag + ".animOff"); }
};

class TestPanelView : public Ostrel::UI::UIPanelView {};
class TestWindowView : public Ostrel::UI::UIWindowView {};

// Tells the state by an alpha of exactly 1, so 0.5 would read as hidden. A null controller or a
// missing canvas group gives "-".
inline std::string Alpha(Ostrel::UI::UIBaseController* c) {
    return c && c->viewCanvasGroup ? (c->viewCanvasGroup->alpha == 1 ? "shown" : "hidden") : "-";
}

class UiFixture : public ::testing::Test {
protected:
    // A derived fixture must call this first, because dir and the parent objects are not set
    // before it.
    void SetUp() override {
        gTrace = &trace;
        dir = testing_support::TempDir("ui");
        // The predicate is a global reached by reference; assigning to it changes how views find
        // animators until TearDown puts the engine's own type back.
        Ostrel::UI::UIBaseView::AnimatorKind() = [](const engine::Component& c) {
            return dynamic_cast<const FakeAnimator*>(&c) != nullptr;
        };
        auto& scene = rt().scene();
        // These names must match the "type" strings that WriteScreen puts into the templates.
        scene.RegisterComponent<engine::CanvasGroup>("CanvasGroup");
        scene.RegisterComponent<FakeAnimator>("FakeAnimator");
        scene.RegisterComponent<TestPanelView>("TestPanelView");
        scene.RegisterComponent<TestWindowView>("TestWindowView");
        root = scene.CreateObject("UI System");
        panelParent = scene.CreateObject("Panel UI Parent", root);
        windowParent = scene.CreateObject("Window UI Parent", root);
        auto* mask = scene.CreateObject("Mask", windowParent);
        mask->SetActive(false);
    }
    void TearDown() override {
        gTrace = nullptr;
        Ostrel::UI::UIBaseView::AnimatorKind() = [](const engine::Component& c) { return dynamic_cast<const engine::Animator*>(&c) != nullptr; };
    }
    engine::Runtime& rt() { return engine.rt(); }

    // A screen template: a root with the view and an inactive animator object.
    void WriteScreen(const std::string& key, const std::string& viewType, const std::string& tag) {
        // The animator object starts inactive, so making the screen traces nothing by itself and
        // the first "animOn" line marks the moment the view switches it on.
        nlohmann::json j = {{"name", key},
                            {"components", nlohmann::json::array({{{"type", viewType}}})},
                            {"children",
                             nlohmann::json::array({{{"name", "Anim"},
                                                     {"active", false},
                                                     {"components", nlohmann::json::array(
                                                                        {{{"type", "FakeAnimator"}, {"tag", tag}}})}}})}};
        WriteFile(key + ".prefab.json", j.dump());
    }
    void WriteFile(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // OpenContent runs.
        std::ofstream(std::filesystem::path(dir) / name) << text;
    }
    void OpenContent() { rt().assets().Open(dir); }

    testing_support::HeadlessEngine engine;
    std::vector<std::string> trace;
    std::string dir;
    engine::GameObject* root = nullptr;
    engine::GameObject* panelParent = nullptr;
    engine::GameObject* windowParent = nullptr;
};

}  // namespace uitest
