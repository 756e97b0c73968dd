/*
 * Keeps the object tree and runs component hooks as objects are switched, moved, changed or
 * destroyed. Whether an object is active is worked out by walking up its parents, so the
 * operations that can alter it compare the state before and after and call Activate or Deactivate
 * on a difference. The awoken_ and enableCalled_ flags on components keep hooks from running
 * twice. Changes also mark the object, its ancestors and the scene, so that later passes can find
 * what changed.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (gameObject_) {
        gameObject_->MarkPass(gameObject_->passOwnChanged_);
        gameObject_->TouchScene();
    }
    // In an inactive object only the flag changes; Activate sends the hooks when the object
    // becomes active.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
    if (e) {
        if (!awoken_) {
            // Set before the hook runs, so that a hook switching this component again does not
            // cause a second Awake.
            awoken_ = true;
            Awake();
        }
        if (!enableCalled_) {
            enableCalled_ = true;
            OnEnable();
        }
    } else if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // What outlives the object (held elsewhere: a destruction under way, a pass's list) must not
    // point at it: a hook that destroys an object's parent while the object is being destroyed
    // frees the parent first.
    for (auto& ch : children_)
        if (ch->parent_ == this) ch->parent_ = nullptr;
    for (auto& c : components_)
        if (c->gameObject_ == this) c->gameObject_ = nullptr;
}

void GameObject::TouchScene() {
    if (scene_) scene_->MarkStructureChanged();
}

// Sets the given flag, then passBelow_ on the ancestors, so a walk from the root can follow the
// flags down to the change.
void GameObject::MarkPass(bool& mark) {
    mark = true;
    for (GameObject* g = parent_; g; g = g->parent_) g->passBelow_ = true;
    if (scene_) scene_->passMarked_ = true;
}

void GameObject::MarkParentPass() {
    if (parent_)
        parent_->MarkPass(parent_->passBelow_);
    else if (scene_)
        scene_->passMarked_ = true;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent both before and after are false, so the switch is recorded without
    // hooks.
    bool before = activeInHierarchy();
    activeSelf_ = active;
    MarkPass(passStale_);
    if (!active && scene_) ++scene_->switchedOff_;
    TouchScene();
    MarkLayoutDirty();
    bool after = activeInHierarchy();
    if (suppressHooks_ || before == after) return;
    if (after)
        Activate();
    else
        Deactivate();
}

void GameObject::Activate() {
    if (destroyed_ || !activeSelf_) return;
    // Copies: hooks may add components or children.
    auto comps = components_;
    for (auto& c : comps) {
        if (c->destroyed_ || c->gameObject_ != this) continue;
        // Awake runs for disabled components too; OnEnable waits until the component is enabled.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        // Checked again because Awake may have switched the object off or already caused OnEnable.
        if (c->enabled_ && !c->enableCalled_ && activeInHierarchy()) {
            c->enableCalled_ = true;
            c->OnEnable();
        }
    }
    // Copied after the component hooks, so children they added are included.
    auto kids = children_;
    for (auto& ch : kids)
        if (ch->parent_ == this && activeInHierarchy()) ch->Activate();
}

void GameObject::Deactivate() {
    auto comps = components_;
    for (auto& c : comps) {
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
    auto kids = children_;
    // A child switched off by itself was already inactive, and so was its subtree.
    for (auto& ch : kids)
        if (ch->parent_ == this && ch->activeSelf_) ch->Deactivate();
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    c->gameObject_ = this;
    components_.push_back(c);
    ForgetLookups();
    MarkPass(passOwnChanged_);
    TouchScene();
    MarkLayoutDirty();
    // In an inactive object Awake is left to Activate.
    if (suppressHooks_ || !activeInHierarchy()) return;
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && !c->enableCalled_ && !c->destroyed_) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
}

void GameObject::RemoveComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    // Holds the component until the end, since erasing it from the list may release the last other
    // owner.
    auto keep = *it;
    if (keep->enableCalled_) {
        keep->enableCalled_ = false;
        keep->OnDisable();
    }
    keep->destroyed_ = true;
    ForgetLookups();
    MarkPass(passOwnChanged_);
    if (scene_) scene_->NoteDestroyedComponent();
    TouchScene();
    MarkLayoutDirty();
    // Runs while the component is still attached, so the hook can reach its object.
    keep->OnDestroy();
    // Searched afresh because the hooks may have changed the list and made the earlier iterator
    // invalid.
    components_.erase(std::find(components_.begin(), components_.end(), keep));
    ForgetLookups();
    keep->gameObject_ = nullptr;
    if (scene_) scene_->ReleaseDropped();
}

Vector3 GameObject::lossyScale() const {
    Vector3 s = localScale;
    // Only x and y multiply up the tree; z stays this object's own.
    for (GameObject* p = parent_; p; p = p->parent_) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z};
    return s;
}

Vector3 GameObject::position() const {
    if (!parent_) return localPosition;
    Vector3 pp = parent_->position();
    Vector3 ps = parent_->lossyScale();
    // A parent at x = 10 with scale 2 puts a child at local x = 3 at 10 + 3 * 2 = 16. Depth is
    // added unscaled.
    return {pp.x + localPosition.x * ps.x, pp.y + localPosition.y * ps.y, pp.z + localPosition.z};
}

void GameObject::setPosition(Vector3 world) {
    const Vector3 before = localPosition;
    if (!parent_) {
        localPosition = world;
    } else {
        Vector3 pp = parent_->position();
        Vector3 ps = parent_->lossyScale();
        // The inverse of position(). On an axis where the parent's scale is 0 no offset can reach
        // the target, so the local value becomes 0.
        localPosition = {ps.x != 0 ? (world.x - pp.x) / ps.x : 0, ps.y != 0 ? (world.y - pp.y) / ps.y : 0,
                         world.z - pp.z};
    }
    if (!(localPosition == before)) MarkTransformDirty();
}

void GameObject::SetParent(GameObject* p, bool worldPositionStays) {
    if (p == this) return;
    for (GameObject* a = p; a; a = a->parent_)
        if (a == this) return;  // would make a cycle
    // Position and active state are read before the move, because both depend on the parent.
    Vector3 world = position();
    bool wasActive = activeInHierarchy();
    // Keeps the object alive while it is in neither list.
    auto self = shared_from_this();
    // The old parent has to be marked while parent_ still points to it.
    if (parent_) parent_->MarkLayoutDirty();
    MarkParentPass();
    auto& fromList = parent_ ? parent_->children_ : scene_->roots_;
    fromList.erase(std::remove(fromList.begin(), fromList.end(), self), fromList.end());
    // Under the same parent it only moves to the end; under another its share is gathered anew.
    const bool moved = p != parent_;
    parent_ = p;
    (p ? p->children_ : scene_->roots_).push_back(self);
    if (moved) {
        passKnown_ = false;
        MarkPass(passStale_);
        ++scene_->switchedOff_;
    }
    TouchScene();
    MarkLayoutDirty();
    // Runs under the new parent, so the local position is worked out from that parent's position
    // and scale.
    if (worldPositionStays) setPosition(world);
    bool nowActive = activeInHierarchy();
    if (suppressHooks_ || wasActive == nowActive) return;
    if (nowActive)
        Activate();
    else
        Deactivate();
}

int GameObject::GetSiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int i) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto self = shared_from_this();
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    // The index counts the siblings without this object. In A, B, C, moving A to 1 leaves B, C and
    // then gives B, A, C.
    i = std::clamp(i, 0, int(list.size()));
    list.insert(list.begin() + i, self);
    MarkParentPass();
    TouchScene();
    MarkLayoutDirty();
}

void GameObject::SetAsLastSibling() {
    // Relies on the clamp to turn a huge index into the end of the list.
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    // Each part is matched against direct children, and the first live one with that name wins. An
    // empty path gives this object itself.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (!ch->destroyed_ && ch->name_ == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    for (auto& ch : children_) {
        if (ch->destroyed_) continue;
        if (ch->name_ == name) return ch.get();
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child comes before a direct match on the second.
        if (auto* g = ch->FindDeep(name)) return g;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (GameObject* a = parent_; a; a = a->parent_) p = a->name_ + "/" + p;
    return p;
}

void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    // Children go first, so their hooks run before this object's components are disabled or
    // destroyed.
    for (auto& ch : children_) ch->MarkDestroyed();
    auto comps = components_;
    for (auto& c : comps) {
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
    // A separate loop, so OnDisable has run for the listed components before the first OnDestroy
    // here.
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        ForgetLookups();
        MarkPass(passOwnChanged_);
        if (scene_) scene_->NoteDestroyedComponent();
        TouchScene();
        // A component that never woke gets no OnDestroy.
        if (c->awoken_) c->OnDestroy();
    }
    destroyed_ = true;
    MarkPass(passStale_);
    TouchScene();
    MarkLayoutDirty();
}

}  // namespace engine
