// Pins the window table by recorded traces: first opening, reopening while open (one OnInit, two
// OnOpen with each content), the contents of an open without content (u8 0) and of a preload
// (i32 0), closing, closing twice (its log text) and closing a class never made (nothing), the
// per-frame calls of open windows in creation order on a snapshot, and the independence of windows
// from the page stack.
#include <gtest/gtest.h>

#include "UI/Panel/UIPanelManager.h"
#include "UI/Window/UIWindowManager.h"
#include "UiFixture.h"
#include "engine/core/LogSink.h"

using namespace Ostrel::UI;
using Ostrel::Utility::ClassId;

namespace uitest {

// The pointer form of any_cast yields null unless the stored type matches exactly, so a uint8_t
// zero and an int32_t zero stay distinct in the trace. An empty value ends up as "other".
inline std::string Describe(const std::any& v) {
    if (auto* s = std::any_cast<std::string>(&v)) return "str:" + *s;
    if (auto* u = std::any_cast<uint8_t>(&v)) return "u8:" + std::to_string(*u);
    if (auto* i = std::any_cast<int32_t>(&v)) return "i32:" + std::to_string(*i);
    return "other";
}

// Writes each callback to the trace. OnInit and OnClose add the canvas group's state, which pins
// whether the window was shown or hidden before the callback ran.
struct TraceWindow : UIWindowController {
    std::string n;
    // Optional hook for acting in the middle of an update pass. It runs after the window's own
    // "Update" line, so whatever it causes is traced behind that line.
    std::function<void()> onUpdate;
    TraceWindow(UIBaseManager* m, UIBaseView* v, std::string name) : UIWindowController(m, v), n(std::move(name)) {}
    void OnInit(const std::any& c) override { Trace(n + ".OnInit(" + Describe(c) + ") " + Alpha(this)); }
    void OnOpen(const std::any& c) override { Trace(n + ".OnOpen(" + Describe(c) + ")"); }
    void OnClose() override { Trace(n + ".OnClose " + Alpha(this)); }
    void OnUpdate() override {
        Trace(n + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnFixedUpdate() override { Trace(n + ".Fixed"); }
    void OnLateUpdate() override { Trace(n + ".Late"); }
};

// The class name matters: UI_Tip_Controller is opened from the template "Window_UI_Tip", which is
// the manager's prefix plus the class name without "_Controller". The bare argument becomes the
// name used in the trace.
#define TRACE_WINDOW(X)                                                                              \
    struct UI_##X##_Controller : TraceWindow {                                                        \
        UI_##X##_Controller(UIBaseManager* m, UIBaseView* v) : TraceWindow(m, v, #X) {}               \
    }
TRACE_WINDOW(Tip);
TRACE_WINDOW(W1);
TRACE_WINDOW(W2);
TRACE_WINDOW(W3);
TRACE_WINDOW(W4);
// Has no template and is used just to close a window that was not made.
TRACE_WINDOW(Never);

struct UI_P_Controller : UIPanelController {
    using UIPanelController::UIPanelController;
};

class WindowTableTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The animator's tag equals the controller's trace name, so both kinds of line share a
        // prefix such as "Tip.".
        for (const char* n : {"Tip", "W1", "W2", "W3", "W4"})
            WriteScreen(std::string("Window_UI_") + n, "TestWindowView", n);
        WriteScreen("Panel_UI_P", "TestPanelView", "P");
        OpenContent();
        windows = std::make_unique<UIWindowManager>(nullptr, windowParent, "Window_");
    }
    // Hands over the lines and empties the trace, so an expectation sees just what happened since
    // the last call.
    std::vector<std::string> Take() {
        auto t = trace;
        trace.clear();
        return t;
    }
    // A member of the derived fixture, so it is destroyed before the engine that owns the scene
    // objects it works on.
    std::unique_ptr<UIWindowManager> windows;
};

using Lines = std::vector<std::string>;

TEST_F(WindowTableTest, ReopeningWhileOpenRunsOnOpenAgainWithTheNewContent) {
    auto* tip = windows->Open<UI_Tip_Controller>(std::string("first"));
    // The canvas group is already shown when OnInit runs, then the animator goes on, and OnOpen
    // comes last.
    EXPECT_EQ(Take(), (Lines{"Tip.OnInit(str:first) shown", "Tip.animOn", "Tip.OnOpen(str:first)"}));
    auto* again = windows->Open<UI_Tip_Controller>(std::string("second"));
    EXPECT_EQ(again, tip);
    // The animator is already active, so a reopening shows no second "animOn" line.
    EXPECT_EQ(Take(), (Lines{"Tip.OnOpen(str:second)"}));
    EXPECT_TRUE(windows->IsOpen(ClassId::Of<UI_Tip_Controller>()));
    EXPECT_EQ(Alpha(tip), "shown");
    EXPECT_NE(windowParent->Find("Window_UI_Tip"), nullptr);
}

TEST_F(WindowTableTest, ContentsWithoutAValueAndOfAPreload) {
    windows->Open<UI_W1_Controller>();
    // Opening by a registry entry gives the same sequence and the same default content as opening
    // by type.
    windows->Open(UIControllerRegistry::Window<UI_W2_Controller>());
    auto* w3 = windows->Preload<UI_W3_Controller>();
    EXPECT_EQ(Take(), (Lines{"W1.OnInit(u8:0) shown", "W1.animOn", "W1.OnOpen(u8:0)", "W2.OnInit(u8:0) shown",
                             "W2.animOn", "W2.OnOpen(u8:0)", "W3.OnInit(i32:0) hidden"}));
    // A preloaded window is marked open although hidden.
    EXPECT_TRUE(windows->IsOpen(ClassId::Of<UI_W3_Controller>()));
    // Preloading stops after OnInit: the group stays hidden, the animator stays off and OnOpen is
    // not called. Code that asks IsOpen therefore cannot take true to mean visible.
    EXPECT_EQ(Alpha(w3), "hidden");
    EXPECT_EQ(windows->Preload<UI_W3_Controller>(), w3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(WindowTableTest, ClosingOnceTwiceAndNever) {
    windows->Open<UI_Tip_Controller>(std::string("x"));
    Take();
    engine::LogCapture log;
    windows->Close<UI_Tip_Controller>();
    // The group is hidden before OnClose runs, and the animator is switched off after it.
    EXPECT_EQ(Take(), (Lines{"Tip.OnClose hidden", "Tip.animOff"}));
    EXPECT_FALSE(windows->IsOpen(ClassId::Of<UI_Tip_Controller>()));
    EXPECT_TRUE(log.Lines().empty());
    windows->Close<UI_Tip_Controller>();
    EXPECT_TRUE(Take().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    // The class name appears with its namespace, joined by a dot, so renaming or moving the test
    // class changes this text.
    EXPECT_EQ(log.Lines()[0].text, "(Standalone) (Develop) 窗口 uitest.UI_Tip_Controller 已经处于关闭状态, 请勿重复关闭");
    // The class has no entry in the table, so unlike a second close this adds no log line.
    windows->Close<UI_Never_Controller>();
    EXPECT_EQ(log.Lines().size(), 1u);
    // Reopening a closed window: no OnInit.
    windows->Open<UI_Tip_Controller>(std::string("y"));
    // Closing keeps the controller, so a reopening resumes at the animator and OnOpen.
    EXPECT_EQ(Take(), (Lines{"Tip.animOn", "Tip.OnOpen(str:y)"}));
}

TEST_F(WindowTableTest, OpenWindowsGetPerFrameCallsInCreationOrderOnASnapshot) {
    auto* w1 = windows->Open<UI_W1_Controller>();
    windows->Open<UI_W2_Controller>();
    windows->Open<UI_W3_Controller>();
    windows->Close<UI_W3_Controller>();
    windows->Open<UI_W3_Controller>();
    Take();
    // During the pass W1 closes W2 (which still gets this pass's call) and opens W4 (next pass).
    w1->onUpdate = [&] {
        w1->onUpdate = nullptr;
        w1->Close<UI_W2_Controller>();
        w1->OpenWindow<UI_W4_Controller>();
    };
    // The pass walks the list as it stood at its start: W1, W2, W3. W2 is therefore still called
    // after its own OnClose, and W4 is not called although it is already open.
    windows->Update();
    EXPECT_EQ(Take(), (Lines{"W1.Update", "W2.OnClose hidden", "W2.animOff", "W4.OnInit(u8:0) shown", "W4.animOn",
                             "W4.OnOpen(u8:0)", "W2.Update", "W3.Update"}));
    windows->Update();
    windows->FixedUpdate();
    windows->LateUpdate();
    // Each of the three passes goes through the open windows before the next begins. W2 is closed
    // and gets nothing; W4 now takes part, behind the older windows.
    EXPECT_EQ(Take(), (Lines{"W1.Update", "W3.Update", "W4.Update", "W1.Fixed", "W3.Fixed", "W4.Fixed", "W1.Late",
                             "W3.Late", "W4.Late"}));
}

TEST_F(WindowTableTest, WindowsAndPagesAreIndependent) {
    UIPanelManager pages(nullptr, panelParent, "Panel_");
    auto* p = pages.Open<UI_P_Controller>();
    windows->Open<UI_Tip_Controller>(std::string("x"));
    EXPECT_EQ(pages.current(), p);
    // The window opened in between did not go onto the page stack, so its size is still 1.
    EXPECT_EQ(pages.uiStack().size(), 1u);
    pages.Close();
    EXPECT_TRUE(windows->IsOpen(ClassId::Of<UI_Tip_Controller>()));
}

TEST_F(WindowTableTest, CloseAllClosesEveryEntryAndDestroysTheObjects) {
    windows->Open<UI_W1_Controller>();
    windows->Open<UI_W2_Controller>();
    windows->Close<UI_W2_Controller>();
    Take();
    windows->CloseAll();
    // W2 was closed before and still gets another OnClose, so a window's OnClose has to bear being
    // called twice. Its animator is already off and adds no line.
    EXPECT_EQ(Take(), (Lines{"W1.OnClose hidden", "W1.animOff", "W2.OnClose hidden"}));
    EXPECT_TRUE(windows->uiPool().empty());
    // Destroyed objects stay in the scene until the flush, so the child count is read after it.
    rt().scene().FlushDestroyed();
    // Zero also covers the inactive Mask object that the fixture put under this parent.
    EXPECT_EQ(windowParent->childCount(), 0u);
}

}  // namespace uitest
