// Pins the page table by recorded traces: first and later openings, preloading, a page covered by
// another, Close with OnReturn, CloseNotReturn, the per-frame calls of the current page only, the
// refusal of a page lower in the stack and the warning for the current one (with their texts), the
// exact-class test, the asset keys, and failed creations (their three texts, the raised error, and
// the page below shown again).
#include <gtest/gtest.h>

#include "UI/Base/UIBaseManager.h"
#include "UI/Base/UIException.h"
#include "UI/Panel/UIPanelManager.h"
#include "UiFixture.h"
#include "engine/core/LogSink.h"

using namespace Ostrel::UI;
using Ostrel::Utility::ClassId;

namespace uitest {

// Page that writes a line for each call it gets, together with what the manager shows at that
// moment: the alpha of the current page or of itself, and whether it is the current page. The
// tests compare these lines to pin the order of hiding, showing and calling.
struct TracePage : UIPanelController {
    std::string n;
    // Counts over the life of the object, so a value of 2 proves that a second opening reached the
    // same page.
    int opened = 0;
    TracePage(UIBaseManager* m, UIBaseView* v, ClassId c, std::string name)
        : UIPanelController(m, v, std::move(c)), n(std::move(name)) {}
    // Gives the page beneath only while a page is being opened, because the manager still has the
    // old page as current during OnInit and OnOpen. "-" means that there is none.
    std::string Below() const { return manager && manager->current() ? Alpha(manager->current()) : "-"; }
    void OnInit() override { Trace(n + ".OnInit below=" + Below() + " self=" + Alpha(this)); }
    void OnOpen() override {
        ++opened;
        Trace(n + ".OnOpen below=" + Below());
    }
    // The suffix is added only if this page is already the manager's current one when the call
    // arrives, which pins that the stack changes before OnReturn.
    void OnReturn() override { Trace(n + ".OnReturn " + Alpha(this) + (manager->current() == this ? " current" : "")); }
    void OnClose() override { Trace(n + ".OnClose " + Alpha(this) + (manager->current() == this ? " current" : "")); }
    void OnUpdate() override { Trace(n + ".Update"); }
    void OnFixedUpdate() override { Trace(n + ".Fixed"); }
    void OnLateUpdate() override { Trace(n + ".Late"); }
};

// The class name matters as much as the body: the manager builds the asset key from it, so
// UI_A_Controller looks for Panel_UI_A. The bare letter becomes the prefix of the trace lines.
#define TRACE_PAGE(X)                                                                          \
    struct UI_##X##_Controller : TracePage {                                                   \
        UI_##X##_Controller(UIBaseManager* m, UIBaseView* v, ClassId c) : TracePage(m, v, std::move(c), #X) {} \
    }
TRACE_PAGE(A);
TRACE_PAGE(B);
TRACE_PAGE(C);
// SetUp writes no prefab for this one, so opening it fails at the asset.
TRACE_PAGE(Missing);
TRACE_PAGE(NoView);
// Inherits the constructor of UI_A_Controller, so its trace lines would begin with "A." too; the
// tests tell it apart by class id.
struct UI_Derived_Controller : UI_A_Controller {
    using UI_A_Controller::UI_A_Controller;
};
// Not a page at all; it only lends its name to an id registered without a way to create the
// controller.
struct UI_Null_Controller {};
namespace keys {
// Empty types in a namespace of their own; only their names are used, to check the keys derived
// from them.
struct UI_Setting_Mobile_Controller {};
struct UI_Map_Controller {};
struct UI_Tip_Controller {};
struct UI_Twice_Controller_Controller {};
}  // namespace keys

class PageTableTest : public UiFixture {
protected:
    // The prefabs are written before OpenContent, and the manager is made last, on the panel
    // parent that the base fixture provides.
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* n : {"A", "B", "C", "Derived"}) WriteScreen(std::string("Panel_UI_") + n, "TestPanelView", n);
        // Has a name but no components, so the asset is found and the missing view is what fails.
        WriteFile("Panel_UI_NoView.prefab.json", R"({"name": "Panel_UI_NoView"})");
        // A complete screen, so that opening UI_Null_Controller gets past the asset and the view
        // and fails only at creating the controller.
        WriteScreen("Panel_UI_Null", "TestPanelView", "Null");
        OpenContent();
        pages = std::make_unique<UIPanelManager>(nullptr, panelParent, "Panel_");
    }
    // Returns the lines since the last call and empties the trace. A call with its result dropped
    // discards the lines of the preparation.
    std::vector<std::string> Take() {
        auto t = trace;
        trace.clear();
        return t;
    }
    std::unique_ptr<UIPanelManager> pages;
};

using Lines = std::vector<std::string>;

TEST_F(PageTableTest, FirstOpeningOfAClassOverAnotherPage) {
    auto* a = pages->Open<UI_A_Controller>();
    EXPECT_EQ(Take(), (Lines{"A.OnInit below=- self=shown", "A.animOn", "A.OnOpen below=-"}));
    // A is still the current page while B is set up, which is why B's lines report A as the page
    // below.
    auto* b = pages->Open<UI_B_Controller>();
    // A is hidden before B's OnInit and OnOpen, and its animators go off after B is shown.
    EXPECT_EQ(Take(), (Lines{"B.OnInit below=hidden self=shown", "B.animOn", "B.OnOpen below=hidden", "A.animOff"}));
    EXPECT_EQ(pages->current(), b);
    EXPECT_EQ(Alpha(a), "hidden");
    EXPECT_EQ(Alpha(b), "shown");
    // The stack holds the current page as well, bottom first, so index 0 is the covered page.
    ASSERT_EQ(pages->uiStack().size(), 2u);
    EXPECT_EQ(pages->uiStack()[0].get(), a);
    EXPECT_FALSE(a->viewCanvasGroup->interactable);
    EXPECT_FALSE(a->viewCanvasGroup->blocksRaycasts);
    EXPECT_TRUE(b->viewCanvasGroup->interactable);
    // The screen object is made under the panel parent, named after its key.
    EXPECT_NE(panelParent->Find("Panel_UI_B"), nullptr);
}

TEST_F(PageTableTest, CloseGivesTheUncoveredPageOnReturnAndCloseNotReturnDoesNot) {
    struct Case {
        bool withReturn;
        Lines expected;
    };
    for (const Case& c : {Case{true, {"B.OnClose hidden current", "B.animOff", "A.animOn", "A.OnReturn shown current"}},
                          Case{false, {"B.OnClose hidden current", "B.animOff", "A.animOn"}}}) {
        // The second round needs an empty stack and pool; otherwise opening A again would be
        // refused or reuse the old page.
        pages->CloseAll();
        pages->Open<UI_A_Controller>();
        auto* b = pages->Open<UI_B_Controller>();
        Take();
        // Close on a page that is not the current one closes the current one.
        auto* a = static_cast<UI_A_Controller*>(pages->uiStack()[0].get());
        if (c.withReturn)
            a->Close();
        else
            a->CloseNotReturn();
        // The closed page is hidden before its OnClose but is still the current one during it. The
        // page below is shown and current before its OnReturn, and without return only that last
        // line is absent.
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(pages->current(), a);
        EXPECT_EQ(Alpha(a), "shown");
        // Reading b after it was closed works because closing keeps the page in the pool.
        EXPECT_EQ(Alpha(b), "hidden");
        EXPECT_EQ(pages->uiStack().size(), 1u);
    }
}

TEST_F(PageTableTest, LaterOpeningReusesThePageAndItsFields) {
    auto* a = pages->Open<UI_A_Controller>();
    pages->Close();
    EXPECT_EQ(pages->current(), nullptr);
    Take();
    auto* again = pages->Open<UI_A_Controller>();
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->opened, 2);
    // No OnInit this time: it belongs to the creation of the page, not to each opening.
    EXPECT_EQ(Take(), (Lines{"A.animOn", "A.OnOpen below=-"}));
    EXPECT_EQ(pages->poolSize(), 1u);
}

TEST_F(PageTableTest, PreloadRunsOnInitHiddenAndTheFirstOpeningIsALaterOne) {
    pages->Open<UI_A_Controller>();
    Take();
    auto* c = pages->Preload<UI_C_Controller>();
    // The page below stays shown, unlike in an opening, and the new page is hidden during its
    // OnInit.
    EXPECT_EQ(Take(), (Lines{"C.OnInit below=shown self=hidden"}));
    EXPECT_EQ(pages->current()->id, ClassId::Of<UI_A_Controller>());
    EXPECT_EQ(pages->uiStack().size(), 1u);
    // A second preload hands back the pooled page and calls nothing on it.
    EXPECT_EQ(pages->Preload<UI_C_Controller>(), c);
    EXPECT_TRUE(Take().empty());
    pages->Open<UI_C_Controller>();
    EXPECT_EQ(Take(), (Lines{"C.animOn", "C.OnOpen below=hidden", "A.animOff"}));
}

TEST_F(PageTableTest, OnlyTheCurrentPageGetsThePerFrameCalls) {
    // With no page open the call has no current page to pass on to and must simply return.
    pages->Update();
    pages->Open<UI_A_Controller>();
    pages->Open<UI_B_Controller>();
    Take();
    pages->Update();
    pages->FixedUpdate();
    pages->LateUpdate();
    EXPECT_EQ(Take(), (Lines{"B.Update", "B.Fixed", "B.Late"}));
    // Two closes for two pages leave the stack empty, though both stay in the pool; pooled pages
    // must get no calls.
    pages->Close();
    pages->Close();
    Take();
    pages->Update();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PageTableTest, AClassLowerInTheStackIsRefusedAndTheCurrentOneWarned) {
    // Starts before the first opening, so the count of two lines at the end also proves that
    // ordinary openings log nothing.
    engine::LogCapture log;
    pages->Open<UI_A_Controller>();
    auto* b = pages->Open<UI_B_Controller>();
    Take();
    // The refusal returns null, while opening the current page again returns that page; neither
    // changes the stack nor calls a page.
    EXPECT_EQ(pages->Open<UI_A_Controller>(), nullptr);
    EXPECT_TRUE(log.Contains("(Standalone) (Develop) 界面 uitest.UI_A_Controller 为当前界面的上级界面, 不允许开启上级页面"));
    EXPECT_EQ(pages->current(), b);
    EXPECT_EQ(pages->uiStack().size(), 2u);
    EXPECT_EQ(pages->Open<UI_B_Controller>(), b);
    EXPECT_TRUE(log.Contains("(Standalone) (Develop) 界面 uitest.UI_B_Controller 当前处于打开状态, 请勿重复打开"));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Alpha(b), "shown");
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
}

TEST_F(PageTableTest, CurrentIsTypeIsTheExactClass) {
    EXPECT_FALSE(pages->CurrentIsType<UI_A_Controller>());
    pages->Open<UI_Derived_Controller>();
    EXPECT_TRUE(pages->CurrentIsType<UI_Derived_Controller>());
    // The open page derives from UI_A_Controller, so a test by cast would say yes here.
    EXPECT_FALSE(pages->CurrentIsType<UI_A_Controller>());
}

TEST_F(PageTableTest, AssetKeysDropEveryControllerSuffix) {
    EXPECT_EQ(UIBaseManager::AssetKey("Panel_", ClassId::Of<keys::UI_Setting_Mobile_Controller>()), "Panel_UI_Setting_Mobile");
    EXPECT_EQ(UIBaseManager::AssetKey("Panel_", ClassId::Of<keys::UI_Map_Controller>()), "Panel_UI_Map");
    EXPECT_EQ(UIBaseManager::AssetKey("Window_", ClassId::Of<keys::UI_Tip_Controller>()), "Window_UI_Tip");
    // Both suffixes go, not just the last one. The namespace does not appear in any of the keys
    // either.
    EXPECT_EQ(UIBaseManager::AssetKey("Window_", ClassId::Of<keys::UI_Twice_Controller_Controller>()), "Window_UI_Twice");
}

TEST_F(PageTableTest, FailedCreationsLogRaiseAndShowTheCurrentPageAgain) {
    // Registered with a null creator; the id it returns goes to the Open that takes an id instead
    // of a class.
    auto nullId = UIControllerRegistry::Register(ClassId::Of<UI_Null_Controller>(), nullptr);
    struct Case {
        std::function<void()> open;
        std::string text;
    };
    std::vector<Case> cases = {
        {[&] { pages->Open<UI_Missing_Controller>(); }, "未获取到资源 Panel_UI_Missing"},
        {[&] { pages->Open<UI_NoView_Controller>(); }, "UI Panel_UI_NoView 没有挂载 UIView 组件"},
        {[&] { pages->Open(nullId); }, "实例化 uitest.UI_Null_Controller 失败"},
    };
    auto* a = pages->Open<UI_A_Controller>();
    for (auto& c : cases) {
        // A capture for each case, so a text logged by an earlier one cannot satisfy the check.
        engine::LogCapture log;
        try {
            c.open();
            // Reached only if nothing was raised; without it a silent success would pass, as the
            // check of the text sits in the catch.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const UIException& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
        EXPECT_TRUE(log.Contains("(Standalone) (Develop) " + c.text)) << c.text;
        EXPECT_EQ(pages->current(), a);
        EXPECT_EQ(Alpha(a), "shown");
        EXPECT_EQ(pages->uiStack().size(), 1u);
    }
    // Only A is in the pool: none of the three failures leaves a half-made page behind that a
    // later opening would find.
    EXPECT_EQ(pages->poolSize(), 1u);
}

TEST_F(PageTableTest, CloseAllClosesEveryPageAndDestroysTheObjects) {
    pages->Open<UI_A_Controller>();
    pages->Open<UI_B_Controller>();
    pages->Preload<UI_C_Controller>();
    Take();
    pages->CloseAll();
    // Pages are closed one by one from the top, so A is shown and gets OnReturn before its own
    // OnClose. C was only preloaded, never on the stack, and gets no OnClose, yet it leaves the
    // pool with the others.
    EXPECT_EQ(Take(), (Lines{"B.OnClose hidden current", "B.animOff", "A.animOn", "A.OnReturn shown current",
                             "A.OnClose hidden current", "A.animOff"}));
    EXPECT_EQ(pages->current(), nullptr);
    EXPECT_EQ(pages->poolSize(), 0u);
    // The objects are destroyed with a delay; the parent has no children only after this flush.
    rt().scene().FlushDestroyed();
    EXPECT_EQ(panelParent->childCount(), 0u);
}

}  // namespace uitest
