/*
 * Owns the object tree and runs the frame passes over a flat list of its components. An edit to
 * the tree sets marks on the objects it touches and raises structureVersion_; SyncKept then turns
 * the marks into a new list, where Refresh takes unchanged shares from the old one and Gather
 * walks the rest. RunPass syncs first if anything is marked, then walks the list it holds,
 * whatever the hooks do to the tree meanwhile. Trees made from JSON or by cloning are linked in
 * with their hooks suppressed and are activated once complete.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/LogSink.h"

namespace engine {

// Destroys the objects while every member of the scene still exists, since they hold a plain
// pointer back to it.
Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto g = std::make_shared<GameObject>(this, std::move(name));
    g->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(g);
    // Comes after parent_ is set, because the mark is also noted on the ancestors, which is how
    // the next sync finds its way down to the new object.
    g->MarkPass(g->passStale_);
    MarkStructureChanged();
    if (parent) parent->MarkLayoutDirty();
    return g.get();
}

// Roots may share a name: one that is inactive (for a bare name) or lacks the rest of the path is
// passed over and the next is tried. "UI System/UI Camera" looks for "UI Camera" below each root
// named "UI System", and there the root's own active flag is not asked.
GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->destroyed_ || r->name_ != first) continue;
        if (slash == std::string_view::npos) {
            if (r->activeSelf_) return r.get();
            continue;
        }
        if (auto* g = r->Find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

void Scene::Destroy(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    // A weak reference, so an object that goes away before the flush leaves an expired entry and
    // not a dangling pointer.
    pendingDestroy_.push_back(obj->weak_from_this());
}

void Scene::DestroyImmediate(GameObject* obj) {
    if (!obj) return;
    // The erase below may drop the last other owner; this reference keeps obj valid until the
    // function returns.
    auto keep = obj->shared_from_this();
    obj->MarkDestroyed();
    auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
    // Has to run while parent_ is still set, as the mark goes on the parent (or on the scene for a
    // root).
    obj->MarkParentPass();
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    if (obj->parent_) obj->parent_->MarkLayoutDirty();
    obj->parent_ = nullptr;
    // passAt_ was counted from the old parent's share, so it must not be used to find components
    // under another one.
    obj->passKnown_ = false;
    MarkStructureChanged();
    ReleaseDropped();
}

void Scene::DestroyAll() {
    // A copy, because DestroyImmediate erases from roots_ during the loop.
    auto roots = roots_;
    for (auto& r : roots) DestroyImmediate(r.get());
    roots_.clear();
    pendingDestroy_.clear();
    passMarked_ = true;
    MarkStructureChanged();
    if (passDepth_ == 0) {
        kept_.reset();
        spare_.reset();
    }
}

// The queue is moved out first, so an object queued by a hook during this flush waits for the next
// one. Entries that have expired or are already destroyed, such as a child whose parent went first
// or an object queued twice, are skipped.
void Scene::FlushDestroyed() {
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& w : pending)
        if (auto g = w.lock(); g && !g->destroyed_) DestroyImmediate(g.get());
}

void Scene::ReportError(const char* hook, const std::exception_ptr& e) {
    std::string text = std::string("Unhandled exception in ") + hook + ": " + DescribeException(e);
    if (onComponentError)
        onComponentError(text);
    else
        LogSink::Default().Write(LogLevel::Error, text);
}

// Appends g's share of the list: its enabled components and its children's shares, when it is
// active; notes where each child's share begins and clears the marks of what it walked.
void Scene::Gather(GameObject* g, ComponentList& out) {
    const size_t first = out.size();
    g->passStale_ = g->passOwnChanged_ = g->passBelow_ = false;
    g->passOwn_ = 0;
    if (g->activeSelf_ && !g->destroyed_) {
        for (auto& c : g->components_)
            if (c->enabled_ && !c->destroyed_) out.push_back(c);
        g->passOwn_ = out.size() - first;
        for (auto& ch : g->children_) {
            // Counted from the parent's share and not from the list, so when a whole share moves,
            // the offsets inside it stay right.
            ch->passAt_ = out.size() - first;
            ch->passKnown_ = true;
            Gather(ch.get(), out);
        }
    }
    g->passCount_ = out.size() - first;
}

// Appends g's share of the list as Gather would, taking the unchanged parts over from the old list,
// where g's share began at `at` (moved when steal, else copied). An object that is active and not
// stale was active at the last refresh too (switching it on marks it stale), so its children's
// shares are where they were noted then, each under its known start.
void Scene::Refresh(GameObject* g, ComponentList& from, size_t at, bool steal, ComponentList& out) {
    if (g->passStale_ || !g->activeSelf_ || g->destroyed_) return Gather(g, out);
    auto take = [&](size_t begin, size_t count) {
        const auto b = from.begin() + std::ptrdiff_t(begin), e = b + std::ptrdiff_t(count);
        if (steal)
            out.insert(out.end(), std::make_move_iterator(b), std::make_move_iterator(e));
        else
            out.insert(out.end(), b, e);
    };
    // Nothing in this subtree changed: its whole run is taken over in one go and the offsets below
    // it stay valid.
    if (!g->passOwnChanged_ && !g->passBelow_) return take(at, g->passCount_);
    const size_t first = out.size();
    if (g->passOwnChanged_) {
        for (auto& c : g->components_)
            if (c->enabled_ && !c->destroyed_) out.push_back(c);
    } else {
        take(at, g->passOwn_);
    }
    g->passOwn_ = out.size() - first;
    g->passOwnChanged_ = g->passBelow_ = false;
    // The old passAt_ is read before the new one is written, since it locates the child's share in
    // the old list. Say a root at 0 has 2 components of its own, child A holds 3 (passAt_ 2) and
    // child B holds 1 (passAt_ 5). If A gains one, A is refreshed from 2 and now holds 4; B is
    // still taken from old place 5, then noted at 6.
    for (auto& ch : g->children_) {
        const size_t start = out.size() - first;
        if (ch->passKnown_)
            Refresh(ch.get(), from, at + ch->passAt_, steal, out);
        else
            Gather(ch.get(), out);
        ch->passAt_ = start;
        ch->passKnown_ = true;
    }
    g->passCount_ = out.size() - first;
}

void Scene::SyncKept() {
    if (syncing_) return;
    syncing_ = true;
    // The old list is taken apart only when no pass walks it; a nested pass copies from it.
    const bool fresh = !kept_;
    const bool steal = !fresh && kept_.use_count() == 1;
    auto list = steal && spare_ ? std::move(spare_) : std::make_shared<ComponentList>();
    ComponentList none;
    ComponentList& from = fresh ? none : *kept_;
    list->reserve(from.size());
    passMarked_ = false;
    for (auto& r : roots_) {
        const size_t start = list->size();
        if (!fresh && r->passKnown_)
            Refresh(r.get(), from, r->passAt_, steal, *list);
        else
            Gather(r.get(), *list);
        // Written only after Refresh has used the old offset, as for children.
        r->passAt_ = start;
        r->passKnown_ = true;
    }
    auto old = std::exchange(kept_, std::move(list));
    keptVersion_ = structureVersion_;
    deadInList_ = false;
    syncing_ = false;
    // After a steal the old list holds emptied pointers and the components nobody took over.
    // Clearing it may run their destructors, so it waits until kept_ and the flags describe the
    // new list. The cleared vector keeps its capacity for the next sync.
    if (steal) {
        old->clear();  // lets go of what was dropped
        if (!spare_) spare_ = std::move(old);
    }
}

void Scene::RunPass(Pass pass) {
    if (!kept_ || passMarked_) SyncKept();
    // Held for the whole pass: hooks may change the tree or start a nested pass (test drivers).
    const std::shared_ptr<const ComponentList> list = kept_;
    if (!list) return;
    // Both counters are read once for the two loops below, so a change made by a Start is also
    // noticed when the updates run.
    const unsigned long long version = keptVersion_;
    const unsigned long long switchedOff = switchedOff_;
    // Counts nested passes and goes down again even if an exception leaves the pass. While it is
    // above zero, destroying something does not trigger a sync.
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(v) { ++d; }
        ~Depth() { --d; }
    } depth(passDepth_);
    // Every component of the list was active and enabled when it was gathered (at the start of this
    // pass); only after a change since then does each need asking again, and its object's ancestors
    // only after an object was switched off or moved.
    auto live = [&](const Component& c) {
        if (structureVersion_ == version) return true;
        if (!c.enabled_ || c.destroyed_ || !c.gameObject_) return false;
        return switchedOff_ == switchedOff || c.gameObject_->activeInHierarchy();
    };
    // Every Start of the list runs before the first Update. Components added by a hook are not in
    // this list and wait for a later pass.
    if (pass == Pass::Update) {
        for (auto& c : *list) {
            if (c->started_ || !live(*c)) continue;
            // Set before the call, so neither a Start that throws nor a nested pass runs it again;
            // after a throw the component still gets its updates.
            c->started_ = true;
            try {
                c->Start();
            } catch (...) {
                ReportError("Start", std::current_exception());
            }
        }
    }
    for (auto& c : *list) {
        // Only an Update pass starts components, so FixedUpdate and LateUpdate skip one until an
        // Update pass has reached it.
        if (!c->started_ || !live(*c)) continue;
        try {
            switch (pass) {
                case Pass::Update:
                    c->Update();
                    break;
                case Pass::Fixed:
                    c->FixedUpdate();
                    break;
                case Pass::Late:
                    c->LateUpdate();
                    break;
            }
        } catch (...) {
            ReportError(pass == Pass::Update ? "Update" : pass == Pass::Fixed ? "FixedUpdate" : "LateUpdate",
                        std::current_exception());
        }
    }
}

void Scene::Update() { RunPass(Pass::Update); }
void Scene::FixedUpdate() { RunPass(Pass::Fixed); }
void Scene::LateUpdate() { RunPass(Pass::Late); }

namespace {
// Missing trailing numbers keep their default: a scale of [2] with default {1, 1, 1} gives {2, 1,
// 1}. Anything but an array gives the default, and elements past the third are ignored.
Vector3 ReadVec3(const nlohmann::json& j, Vector3 def) {
    if (!j.is_array()) return def;
    Vector3 v = def;
    if (j.size() > 0) v.x = j[0].get<float>();
    if (j.size() > 1) v.y = j[1].get<float>();
    if (j.size() > 2) v.z = j[2].get<float>();
    return v;
}
}  // namespace

GameObject* Scene::Build(const nlohmann::json& node, GameObject* parent) {
    if (!node.is_object()) throw std::runtime_error("template node is not an object");
    std::string name = node.value("name", std::string("GameObject"));
    auto g = std::make_shared<GameObject>(this, name);
    // Set before the first Attach and cleared by Instantiate once the whole tree stands. The
    // object is linked to its parent early too, so Path() in the errors below gives its full
    // place.
    g->suppressHooks_ = true;
    g->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(g);
    g->MarkPass(g->passStale_);
    MarkStructureChanged();
    if (parent) parent->MarkLayoutDirty();
    g->activeSelf_ = node.value("active", true);
    if (node.contains("position")) g->localPosition = ReadVec3(node["position"], {});
    if (node.contains("scale")) g->localScale = ReadVec3(node["scale"], {1, 1, 1});
    if (node.contains("angle")) g->localAngle = node["angle"].get<float>();
    if (node.contains("components")) {
        for (auto& cj : node["components"]) {
            std::string type = cj.value("type", std::string());
            auto it = factories_.find(type);
            if (it == factories_.end())
                throw std::runtime_error("template object \"" + g->Path() + "\": unknown component type \"" +
                                         type + "\"");
            auto c = it->second();
            try {
                c->Deserialize(cj);
            } catch (const std::exception& e) {
                throw std::runtime_error("template object \"" + g->Path() + "\", component \"" + type +
                                         "\": " + e.what());
            }
            g->Attach(std::move(c));
        }
    }
    if (node.contains("children"))
        for (auto& ch : node["children"]) Build(ch, g.get());
    return g.get();
}

namespace {
void CollectTree(GameObject* g, std::vector<GameObject*>& all) {
    all.push_back(g);
    for (auto& ch : g->children()) CollectTree(ch.get(), all);
}
}  // namespace

GameObject* Scene::Instantiate(const nlohmann::json& tmpl, GameObject* parent) {
    GameObject* root = nullptr;
    try {
        root = Build(tmpl, parent);
    } catch (...) {
        // Drop whatever part of the tree was built.
        auto& list = parent ? parent->children_ : roots_;
        // Finished objects have the flag cleared, so it picks out the half-built root, whose
        // removal takes its descendants along. If Build threw before linking anything, nothing
        // matches and the list is left alone.
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)->suppressHooks_) {
                (*it)->MarkParentPass();
                list.erase(it);
                MarkStructureChanged();
                if (parent) parent->MarkLayoutDirty();
                ReleaseDropped();
                break;
            }
        throw;
    }
    // Listed up front so that every flag is cleared before Activate runs the first hook. Under an
    // inactive parent nothing is activated here.
    std::vector<GameObject*> all;
    CollectTree(root, all);
    for (auto* g : all) g->suppressHooks_ = false;
    if (root->activeInHierarchy()) root->Activate();
    return root;
}

void Scene::InstantiateScene(const nlohmann::json& j) {
    if (j.is_object() && j.contains("roots")) {
        // A malformed root throws out of the loop; the roots made before it stay in the scene.
        for (auto& r : j["roots"]) Instantiate(r, nullptr);
    } else {
        Instantiate(j, nullptr);
    }
}

GameObject* Scene::CloneTree(const GameObject* original, GameObject* parent) {
    auto g = std::make_shared<GameObject>(this, original->name_);
    g->suppressHooks_ = true;
    g->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(g);
    g->MarkPass(g->passStale_);
    MarkStructureChanged();
    if (parent) parent->MarkLayoutDirty();
    g->activeSelf_ = original->activeSelf_;
    g->localPosition = original->localPosition;
    g->localScale = original->localScale;
    g->localAngle = original->localAngle;
    for (auto& c : original->components_) {
        if (c->destroyed_) continue;
        auto copy = c->Clone();
        if (!copy) continue;
        copy->gameObject_ = nullptr;
        // Clone may have copied the original's state as well. The copy has to start as a component
        // that belongs to no object and has run no hook, or its own Start would be skipped.
        copy->awoken_ = copy->started_ = copy->enableCalled_ = copy->destroyed_ = false;
        copy->enabled_ = c->enabled_;
        g->Attach(std::move(copy));
    }
    for (auto& ch : original->children_)
        if (!ch->destroyed_) CloneTree(ch.get(), g.get());
    return g.get();
}

GameObject* Scene::Instantiate(const GameObject* original, GameObject* parent) {
    GameObject* root = CloneTree(original, parent);
    std::vector<GameObject*> all;
    CollectTree(root, all);
    for (auto* g : all) g->suppressHooks_ = false;
    if (root->activeInHierarchy()) root->Activate();
    return root;
}

}  // namespace engine
