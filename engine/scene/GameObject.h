#pragma once
// A scene object: a name, an active flag, a parent and ordered children, a local transform and
// its components. Objects are owned by the scene (roots) or by their parent.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
    friend class Component;

public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Runs OnEnable/OnDisable of the affected components at once.
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Appends this object as the last child of p (nullptr: a root of the scene).
    void SetParent(GameObject* p, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Finds a descendant by a relative path of names ("UHD/FPS"); nullptr when missing.
    GameObject* Find(std::string_view path) const;
    // Finds a descendant by name, depth first.
    GameObject* FindDeep(std::string_view name) const;
    std::string Path() const;

    // The UI's layout and rectangle sync run for a canvas only after something below it changed.
    // A change that can move rectangles marks this object and its ancestors for layout; the
    // hierarchy's changes (activity, parent, children, sibling order, components, destruction) and
    // the rect transform's setters mark by themselves.
    void MarkLayoutDirty() {
        for (GameObject* g = this; g; g = g->parent_) g->layoutDirty_ = true;
    }
    bool layoutDirty() const { return layoutDirty_; }
    void ClearLayoutDirty() { layoutDirty_ = false; }
    // A move or scale of the object itself (no layout reads these): only its own subtree is synced
    // again. setPosition() and animations mark by themselves; whoever writes localPosition or
    // localScale of a UI object directly calls it.
    void MarkTransformDirty() {
        transformDirty_ = true;
        for (GameObject* g = parent_; g; g = g->parent_) g->transformDirtyBelow_ = true;
    }
    bool transformDirty() const { return transformDirty_; }
    bool transformDirtyBelow() const { return transformDirtyBelow_; }
    void ClearTransformMarks() { transformDirty_ = transformDirtyBelow_ = false; }

    // Transform (no rotation except an angle around z; scale multiplies down the tree).
    Vector3 localPosition{};
    Vector3 localScale{1, 1, 1};
    float localAngle = 0;
    Vector3 position() const;
    void setPosition(Vector3 world);
    Vector3 lossyScale() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    void AddComponentShared(std::shared_ptr<Component> c) { Attach(std::move(c)); }

    // The first live component of type T. Answers are remembered per type until a component is
    // added, removed or destroyed (the UI raycast and the rectangle layout ask the same few types
    // of every object over and over).
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [known, c] : lookups_)
            if (known == type) return static_cast<T*>(c);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
                found = t;
                break;
            }
        lookups_.push_back({type, found});
        return found;
    }
    // Every live component of type T in order, appended to out; remembered as GetComponent is.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        const std::type_info* type = &typeid(T);
        const std::vector<void*>* list = nullptr;
        for (const auto& [known, l] : listLookups_)
            if (known == type) list = &l;
        if (!list) {
            std::vector<void*> found;
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
            listLookups_.emplace_back(type, std::move(found));
            list = &listLookups_.back().second;
        }
        for (void* c : *list) out.push_back(static_cast<T*>(c));
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    void RemoveComponent(Component* c);

private:
    friend class Scene;
    void Attach(std::shared_ptr<Component> c);
    void Activate();    // Awake + OnEnable down the tree for objects now active in hierarchy
    void Deactivate();  // OnDisable down the tree
    void MarkDestroyed();
    // Tells the scene that what its frame passes walk changed (the marks below say where).
    void TouchScene();
    // Sets one of the pass marks below on this object and notes the change on its ancestors.
    void MarkPass(bool& mark);
    // Notes on its parent (or the scene, for a root) that its parent's children changed.
    void MarkParentPass();

    Scene* scene_;
    std::string name_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool suppressHooks_ = false;  // while a template is being built
    bool layoutDirty_ = true;
    bool transformDirty_ = false;
    bool transformDirtyBelow_ = false;
    // This subtree's share of the scene's kept list of components for the frame passes, as of the
    // list's last refresh: where it begins (counted from the start of its parent's share, or of the
    // list for a root) and how many it holds, its own components first. The marks say what changed
    // since: the next refresh gathers a stale subtree again (switched on or off, destroyed, made or
    // moved to another parent), its own components again when they changed, and walks into an
    // object whose subtree or children's order changed; it takes the rest over as it was.
    size_t passAt_ = 0;
    size_t passCount_ = 0;
    size_t passOwn_ = 0;
    bool passKnown_ = false;  // passAt_ tells where its share was under its present parent
    bool passStale_ = false;
    bool passOwnChanged_ = false;
    bool passBelow_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    // GetComponent's answers by type; emptied whenever components_ or a component's destroyed flag
    // changes.
    mutable std::vector<std::pair<const std::type_info*, void*>> lookups_;
    mutable std::vector<std::pair<const std::type_info*, std::vector<void*>>> listLookups_;
    void ForgetLookups() {
        lookups_.clear();
        listLookups_.clear();
    }
};

template <class T>
bool Ref<T>::IsDestroyed(T* p) {
    if constexpr (std::is_base_of_v<GameObject, T>) {
        return p->destroyed();
    } else {
        return p->gameObject() == nullptr || p->gameObject()->destroyed();
    }
}

}  // namespace engine
