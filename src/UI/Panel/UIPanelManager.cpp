/*
 * Keeps the open pages in uiStack_, the pages made so far in uiPool_ and the top of the stack in
 * current_. Opening takes the page from the pool or makes it, pushes it and hides the one below;
 * closing pops the top and shows the page it uncovers. A closed page stays in the pool, so opening
 * it again runs OnOpen but not OnInit. CloseAll is what empties the pool.
 */
#include "UI/Panel/UIPanelManager.h"

#include "UI/Panel/UIPanelController.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"

namespace Ostrel::UI {

using Ostrel::Utility::DebugUtil;

UIPanelManager::UIPanelManager(UISystem* u, engine::GameObject* parent, std::string prefix)
    : UIBaseManager(u, parent, std::move(prefix)) {
    uiStack_.reserve(10);
    uiPool_.reserve(10);
}

std::shared_ptr<UIPanelController> UIPanelManager::Create(const Utility::ClassId& id) {
    auto made = std::dynamic_pointer_cast<UIPanelController>(CreateScreen(id, ScreenKind::Panel));
    uiPool_[id.type] = made;
    return made;
}

void UIPanelManager::OpenStep(const Utility::ClassId& id) {
    std::shared_ptr<UIPanelController> page;
    // A pooled page, preloaded or opened before, has had its OnInit and must not get it twice.
    if (auto it = uiPool_.find(id.type); it != uiPool_.end()) {
        page = it->second;
        page->OpenAnimator();
        page->OnOpen();
        uiStack_.push_back(page);
    } else {
        page = Create(id);
        page->OnInit();
        page->OpenAnimator();
        page->OnOpen();
        uiStack_.push_back(page);
    }
    // Needed for pooled pages above all: Preload and CloseCurrent both leave a page hidden.
    Show(page.get());
}

UIPanelController* UIPanelManager::Open(const Utility::ClassId& id) {
    std::shared_ptr<UIPanelController> before = current_;
    if (!before) {
        OpenStep(id);
    } else if (before->id == id) {
        DebugUtil::LogWarning("界面 " + id.fullName + " 当前处于打开状态, 请勿重复打开", DebugUtil::黄);
        return before.get();
    } else {
        // There is one page object per class, so it cannot be on the stack twice. With A below B,
        // Open(A) returns nullptr and B stays current.
        for (auto& p : uiStack_)
            if (p->id == id) {
                DebugUtil::LogError("界面 " + id.fullName + " 为当前界面的上级界面, 不允许开启上级页面", DebugUtil::红);
                return nullptr;
            }
        Hide(before.get());
        try {
            OpenStep(id);
        } catch (...) {
            // The page below stays current; it is shown again so the screen is never left blank.
            Show(before.get());
            throw;
        }
    }
    if (before) before->CloseAnimator();
    // Until here current() still answers with the page below, even inside the new page's OnInit
    // and OnOpen.
    current_ = uiStack_.empty() ? nullptr : uiStack_.back();
    return current_.get();
}

UIPanelController* UIPanelManager::Preload(const Utility::ClassId& id) {
    if (auto it = uiPool_.find(id.type); it != uiPool_.end()) return it->second.get();
    auto page = Create(id);
    Hide(page.get());
    page->OnInit();
    return page.get();
}

// OnClose runs while the page is still current and on the stack; the pop follows. With A below B,
// closing B makes A current and shows it, and A gets OnReturn if asked for, never OnOpen.
void UIPanelManager::CloseCurrent(bool giveReturn) {
    if (!current_) return;
    auto closing = current_;
    Hide(closing.get());
    closing->OnClose();
    closing->CloseAnimator();
    if (!uiStack_.empty()) uiStack_.pop_back();
    current_ = uiStack_.empty() ? nullptr : uiStack_.back();
    if (auto now = current_) {
        now->OpenAnimator();
        Show(now.get());
        if (giveReturn) now->OnReturn();
    }
}

void UIPanelManager::Close() { CloseCurrent(true); }
void UIPanelManager::CloseNotReturn() { CloseCurrent(false); }

void UIPanelManager::CloseAll() {
    while (current_) Close();
    uiStack_.clear();
    uiPool_.clear();
    if (!uiParent) return;
    // The pool also held pages that were preloaded but not opened, so the objects are destroyed by
    // way of the parent's children. The loop runs over a copy of that list.
    auto kids = uiParent->children();
    for (auto& ch : kids) uiParent->scene()->Destroy(ch.get());
}

bool UIPanelManager::CurrentIsType(const Utility::ClassId& id) const {
    return current_ && std::type_index(typeid(*current_)) == id.type;
}

void UIPanelManager::Update() {
    // The local copy keeps the page alive through the call, even if its own update closes it.
    if (auto c = current_) c->OnUpdate();
}
void UIPanelManager::FixedUpdate() {
    if (auto c = current_) c->OnFixedUpdate();
}
void UIPanelManager::LateUpdate() {
    if (auto c = current_) c->OnLateUpdate();
}

}  // namespace Ostrel::UI
