/*
 * Keeps one controller per window class in uiPool_ and runs its hooks. The first Open creates the
 * window and calls OnInit before OnOpen; a later one reuses the entry and calls OnOpen alone.
 * Close only hides the window and lowers its flag, while CloseAll empties the table. Each frame
 * pass picks its windows by that same flag.
 */
#include "UI/Window/UIWindowManager.h"

#include "UI/Window/UIWindowController.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Ostrel::UI {

using Ostrel::Utility::DebugUtil;

UIWindowManager::UIWindowManager(UISystem* u, engine::GameObject* parent, std::string prefix)
    : UIBaseManager(u, parent, std::move(prefix)) {
    updateUI_.reserve(10);
}

std::shared_ptr<UIWindowController> UIWindowManager::Create(const Utility::ClassId& id) {
    auto made = std::dynamic_pointer_cast<UIWindowController>(CreateScreen(id, ScreenKind::Window));
    // The entry is stored as open before any hook runs, so a hook that asks for its own class
    // finds this window instead of making a second one.
    uiPool_.Set(id.type, UIWindowState{true, made});
    return made;
}

UIWindowController* UIWindowManager::Open(const Utility::ClassId& id, std::any content) {
    if (auto* state = uiPool_.Find(id.type)) {
        state->isOpen = true;
        // The shared pointer keeps the window alive even if OnOpen empties the table.
        auto w = state->window;
        w->OpenAnimator();
        w->OnOpen(content);
        Show(w.get());
        return w.get();
    }
    auto w = Create(id);
    w->OnInit(content);
    w->OpenAnimator();
    w->OnOpen(content);
    Show(w.get());
    return w.get();
}

void UIWindowManager::Close(const Utility::ClassId& id) {
    auto* state = uiPool_.Find(id.type);
    if (!state) return;
    if (!state->isOpen) {
        DebugUtil::Log("窗口 " + id.fullName + " 已经处于关闭状态, 请勿重复关闭", DebugUtil::黄);
        return;
    }
    // The flag drops before the hooks, so a Close of the same class from inside OnClose ends at
    // the check above instead of recursing.
    state->isOpen = false;
    auto w = state->window;
    Hide(w.get());
    w->OnClose();
    w->CloseAnimator();
}

void UIWindowManager::Close(UIWindowController* controller) {
    if (!controller) return;
    // typeid on the dereferenced pointer gives the most derived class, which is the registry key;
    // a class with no entry there is ignored.
    std::type_index type(typeid(*controller));
    if (const auto* e = UIControllerRegistry::Find(type)) Close(e->id);
}

UIWindowController* UIWindowManager::Preload(const Utility::ClassId& id) {
    if (auto* state = uiPool_.Find(id.type)) return state->window.get();
    auto w = Create(id);
    Hide(w.get());
    // OnInit runs here with the placeholder and not again at the later Open, so a window that is
    // preloaded must take its real content in OnOpen.
    w->OnInit(std::any(int32_t(0)));
    return w.get();
}

void UIWindowManager::CloseAll() {
    // The windows are gathered first because their hooks may call back into this manager, which
    // must not happen while uiPool_ is being walked. Closed entries get OnClose here too.
    std::vector<std::shared_ptr<UIWindowController>> all;
    for (auto& [type, state] : uiPool_) {
        state.isOpen = false;
        all.push_back(state.window);
    }
    for (auto& w : all) {
        Hide(w.get());
        w->OnClose();
        w->CloseAnimator();
    }
    uiPool_.Clear();
    updateUI_.clear();
    if (!uiParent) return;
    auto kids = uiParent->children();
    for (auto& ch : kids) uiParent->scene()->Destroy(ch.get());
}

bool UIWindowManager::IsOpen(const Utility::ClassId& id) const {
    const auto* s = uiPool_.Find(id.type);
    return s && s->isOpen;
}

// The windows are chosen before the first call: one opened during the pass waits for the next
// pass, and one closed during it still gets this call.
void UIWindowManager::RunPass(Pass pass) {
    updateUI_.clear();
    for (auto& [type, state] : uiPool_)
        if (state.isOpen) updateUI_.push_back(state.window);
    // A copy: a window's step may open or close windows, or close them all.
    auto list = updateUI_;
    for (auto& w : list) {
        switch (pass) {
            case Pass::Frame:
                w->OnUpdate();
                break;
            case Pass::Fixed:
                w->OnFixedUpdate();
                break;
            case Pass::Late:
                w->OnLateUpdate();
                break;
        }
    }
}

void UIWindowManager::Update() {
    RunPass(Pass::Frame);
}
void UIWindowManager::FixedUpdate() {
    RunPass(Pass::Fixed);
}
void UIWindowManager::LateUpdate() {
    RunPass(Pass::Late);
}

}  // namespace Ostrel::UI
