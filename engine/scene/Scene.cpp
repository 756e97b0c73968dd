#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/core/LogSink.h"

namespace engine {

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto g = std::make_shared<GameObject>(this, std::move(name));
    g->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(g);
    MarkStructureChanged();
    if (parent) parent->MarkLayoutDirty();
    return g.get();
}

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
    pendingDestroy_.push_back(obj->weak_from_this());
}

void Scene::DestroyImmediate(GameObject* obj) {
    if (!obj) return;
    auto keep = obj->shared_from_this();
    obj->MarkDestroyed();
    auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    if (obj->parent_) obj->parent_->MarkLayoutDirty();
    obj->parent_ = nullptr;
    MarkStructureChanged();
}

void Scene::DestroyAll() {
    auto roots = roots_;
    for (auto& r : roots) DestroyImmediate(r.get());
    roots_.clear();
    pendingDestroy_.clear();
    MarkStructureChanged();
    if (passDepth_ == 0) kept_.reset();
}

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

void Scene::Collect(GameObject* g, ComponentList& out) {
    if (!g->activeSelf_ || g->destroyed_) return;
    for (auto& c : g->components_)
        if (c->enabled_ && !c->destroyed_) out.push_back(c);
    for (auto& ch : g->children_) Collect(ch.get(), out);
}

void Scene::RunPass(Pass pass) {
    if (!kept_ || keptVersion_ != structureVersion_) {
        auto list = std::make_shared<ComponentList>();
        list->reserve(keptCapacity_);
        for (auto& r : roots_) Collect(r.get(), *list);
        keptCapacity_ = list->size();
        kept_ = std::move(list);
        keptVersion_ = structureVersion_;
    }
    // Held for the whole pass: hooks may change the tree or start a nested pass (test drivers).
    const std::shared_ptr<const ComponentList> list = kept_;
    const unsigned long long version = keptVersion_;
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(v) { ++d; }
        ~Depth() { --d; }
    } depth(passDepth_);
    // Every component of the list was active and enabled when it was gathered; only after a change
    // since then does each need asking again.
    auto live = [&](const Component& c) { return structureVersion_ == version || c.isActiveAndEnabled(); };
    if (pass == Pass::Update) {
        for (auto& c : *list) {
            if (c->started_ || !live(*c)) continue;
            c->started_ = true;
            try {
                c->Start();
            } catch (...) {
                ReportError("Start", std::current_exception());
            }
        }
    }
    for (auto& c : *list) {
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
    g->suppressHooks_ = true;
    g->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(g);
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
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)->suppressHooks_) {
                list.erase(it);
                MarkStructureChanged();
                if (parent) parent->MarkLayoutDirty();
                break;
            }
        throw;
    }
    std::vector<GameObject*> all;
    CollectTree(root, all);
    for (auto* g : all) g->suppressHooks_ = false;
    if (root->activeInHierarchy()) root->Activate();
    return root;
}

void Scene::InstantiateScene(const nlohmann::json& j) {
    if (j.is_object() && j.contains("roots")) {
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
