#pragma once
// The units fixture (the game's content, a headless engine with level 1's map, the unit registry)
// and on top of it the UI root of the game template (canvas, UI camera, page and window parents),
// the UI feature and the message bus set on Global, and a record of the terrain panel's switches
// that the windows send to the map screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Feature/Feature_Message.h"
#include "Feature/Feature_UI.h"
#include "UI/UISystem.h"
#include "units/UnitsFixture.h"

namespace windows_tests {

using namespace Marovane::Runtime;

class WindowsTest : public units_tests::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        auto& rt = eng->rt();
        auto game = rt.assets().LoadJson("Game");
        for (const auto& child : (*game)["children"])
            if (child["name"] == "UI System") uiObject = rt.scene().Instantiate(child);
        ASSERT_NE(uiObject, nullptr);
        ui.panelParent = uiObject->Find("Panel UI Parent");
        ui.windowParent = uiObject->Find("Window UI Parent");
        ui.UI = std::make_unique<Ostrel::UI::UISystem>(ui.panelParent, ui.windowParent);
        Global::UI = &ui;
        Feature_Message::MESSAGE = std::make_shared<Feature_Message::Bus>();
        Feature_Message::MESSAGE->Register(EM_MessageID::SwitchTerrainDisplayInMap, this,
                                           &WindowsTest::OnTerrainDisplay);
        Feature_Message::MESSAGE->Register(EM_MessageID::SwitchMenuDisplayInMap, this,
                                           &WindowsTest::OnMenuDisplay);
    }
    void TearDown() override {
        Feature_Message::MESSAGE.reset();
        Global::UI = nullptr;
        ui.UI.reset();
        UnitsTest::TearDown();
    }

    void OnTerrainDisplay(bool show) { terrain.push_back(show); }
    void OnMenuDisplay(bool show) { menu.push_back(show); }
    Ostrel::UI::UIWindowManager& windows() { return ui.UI->Window(); }
    // Frames of the engine, each with the UI root's per-frame pass (the UI feature's part).
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ui.UI->Update();
            eng->Step();
        }
    }
    // Steps whole frames covering the seconds of game time.
    void StepSeconds(double seconds) { Step(int(seconds / kFrame + 0.5)); }

    engine::GameObject* uiObject = nullptr;
    Feature_UI ui;
    // The terrain panel's switches, in the order they were sent.
    std::vector<bool> terrain;
    std::vector<bool> menu;
};

}  // namespace windows_tests
