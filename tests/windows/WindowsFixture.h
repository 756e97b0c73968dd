#pragma once
// The game's own content loaded once per suite, and per test a headless engine with the UI root of
// the game template (canvas, UI camera, page and window parents), the UI feature and the message bus
// set on Global, and a record of the messages the windows send to the map screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataBase/ContentDatabase.h"
#include "DataBase/DirectoryContentSource.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Launch/GameComponents.h"
#include "UI/UISystem.h"
#include "engine/scene/GameObject.h"
#include "support/Harness.h"

namespace windows_tests {

using namespace Marovane::Runtime;

class WindowsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    static void SetUpTestSuite() {
        ContentDatabase::ClearAll();
        DirectoryContentSource source(testing_support::ContentDir());
        ContentDatabase::Result r = ContentDatabase::Load(source);
        ASSERT_TRUE(r.issues.empty()) << r.issues.front().message;
    }
    static void TearDownTestSuite() { ContentDatabase::ClearAll(); }

    void SetUp() override {
        eng = std::make_unique<testing_support::HeadlessEngine>(kFrame);
        auto& rt = eng->rt();
        rt.assets().Open(testing_support::ContentDir());
        RegisterGameComponents(rt.scene());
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
    }
    void TearDown() override {
        Feature_Message::MESSAGE.reset();
        Global::UI = nullptr;
        ui.UI.reset();
        eng.reset();
    }

    void OnTerrainDisplay(bool show) { terrain.push_back(show); }
    Ostrel::UI::UIWindowManager& windows() { return ui.UI->Window(); }
    void Step(int frames = 1) { eng->Step(frames); }

    std::unique_ptr<testing_support::HeadlessEngine> eng;
    engine::GameObject* uiObject = nullptr;
    Feature_UI ui;
    // The terrain panel's switches, in the order they were sent.
    std::vector<bool> terrain;
};

}  // namespace windows_tests
