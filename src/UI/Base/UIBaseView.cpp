/*
 * Finds the widgets and animators of a screen below its object. Awake starts the binding, and each
 * lookup that fails is recorded and logged without throwing, so one pass can report several
 * missing widgets. The animator list is collected on first request and then kept.
 */
#include "UI/Base/UIBaseView.h"

#include "Utility/Runtime/DebugUtil.h"
#include "engine/anim/Animator.h"

namespace Ostrel::UI {

using Ostrel::Utility::DebugUtil;

// One predicate is shared by all views and returned by reference, so it can be replaced; a list
// that a view has already collected keeps its old contents.
std::function<bool(const engine::Component&)>& UIBaseView::AnimatorKind() {
    static std::function<bool(const engine::Component&)> kind = [](const engine::Component& c) {
        return dynamic_cast<const engine::Animator*>(&c) != nullptr;
    };
    return kind;
}

namespace {
// Takes an object's own components before those of its children, and skips destroyed children with
// everything below them.
void CollectAnimators(const engine::GameObject* g, std::vector<engine::Ref<engine::Component>>& out,
                      const std::function<bool(const engine::Component&)>& kind) {
    for (auto& c : g->components())
        if (kind(*c)) out.emplace_back(c.get());
    for (auto& ch : g->children())
        if (!ch->destroyed()) CollectAnimators(ch.get(), out, kind);
}
}  // namespace

const std::vector<engine::Ref<engine::Component>>& UIBaseView::GetAnimators() {
    // Only a non-empty list counts as collected: a view without animators searches again on each
    // call, while one that has some does not notice later additions.
    if (!animators.empty()) return animators;
    auto& kind = AnimatorKind();
    if (kind && gameObject()) CollectAnimators(gameObject(), animators, kind);
    return animators;
}

void UIBaseView::Awake() { BindWidgets(); }

// The view's own object is tried first, then a name with a slash is looked up as a path through
// Find, and a plain name through FindDeep.
engine::GameObject* UIBaseView::FindWidget(std::string_view objectName) const {
    engine::GameObject* self = gameObject();
    if (!self) return nullptr;
    if (self->name() == objectName) return self;
    if (objectName.find('/') != std::string_view::npos) return self->Find(objectName);
    return self->FindDeep(objectName);
}

bool UIBaseView::BindObject(engine::GameObject*& field, std::string_view objectName) {
    // The field is overwritten even on failure, so it ends up null and not at an old widget.
    field = FindWidget(objectName);
    if (!field) ReportMissing(objectName);
    return field != nullptr;
}

void UIBaseView::ReportMissing(std::string_view objectName) {
    missing_.emplace_back(objectName);
    std::string screen = gameObject() ? gameObject()->name() : std::string();
    DebugUtil::LogError("界面 " + screen + " 缺少控件 " + std::string(objectName), DebugUtil::红);
}

}  // namespace Ostrel::UI
