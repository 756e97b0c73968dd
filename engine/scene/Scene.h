#pragma once
// The scene: root objects, the frame passes over their components, deferred destruction, and
// instantiation of templates (JSON trees of objects and components).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Creates an active object under parent (nullptr: a root); its components are added afterwards.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Finds an active root by name, or an object by a path from a root ("UI System/UI Camera").
    GameObject* Find(std::string_view path) const;
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

    // Destroys the object and its children at the end of the frame.
    void Destroy(GameObject* obj);
    // Destroys at once (tests and shutdown).
    void DestroyImmediate(GameObject* obj);
    void DestroyAll();

    // Component types that templates may name; the game registers its own.
    template <class T>
    void RegisterComponent(const std::string& typeName) {
        factories_[typeName] = [] { return std::make_shared<T>(); };
    }
    bool HasComponentType(const std::string& typeName) const { return factories_.count(typeName) != 0; }

    // Builds the tree of a template under parent; the new objects' Awake and OnEnable run inside the
    // call. Throws std::runtime_error naming the object and type when the template is malformed.
    GameObject* Instantiate(const nlohmann::json& tmpl, GameObject* parent = nullptr);
    // A scene file: {"roots": [template, ...]} makes each root in order; a single template makes one.
    void InstantiateScene(const nlohmann::json& sceneOrTemplate);
    // Copies a live object, its children and its copyable components (pools of list entries).
    GameObject* Instantiate(const GameObject* original, GameObject* parent);

    // Frame passes, called by the frame loop.
    void Update();
    void FixedUpdate();
    void LateUpdate();
    // Called at the end of the frame.
    void FlushDestroyed();

    // Errors thrown by a component's hook are reported here and the pass goes on.
    std::function<void(const std::string&)> onComponentError;

private:
    friend class GameObject;
    enum class Pass { Update, Fixed, Late };
    using ComponentList = std::vector<std::shared_ptr<Component>>;

    // Called by objects and components whenever what the frame passes walk changes: an object made,
    // moved, reordered, switched on or off or destroyed, a component added, removed, enabled or
    // disabled; the object's pass marks (GameObject::MarkPass) say where.
    void MarkStructureChanged() {
        ++structureVersion_;
        if (deadInList_ && passDepth_ == 0) SyncKept();
    }
    // A component was destroyed. Outside a pass the call that destroyed it has the kept list let it
    // go before returning (ReleaseDropped); one destroyed during a pass is let go at the next change
    // outside a pass or the next pass, whichever comes first.
    void NoteDestroyedComponent() {
        if (passDepth_ > 0) deadInList_ = true;
    }
    void ReleaseDropped() {
        if (passMarked_ && kept_ && passDepth_ == 0) SyncKept();
    }
    // Brings the kept list up to date with the tree: only the marked parts are gathered again.
    void SyncKept();
    void Gather(GameObject* g, ComponentList& out);
    void Refresh(GameObject* g, ComponentList& from, size_t at, bool steal, ComponentList& out);
    void RunPass(Pass pass);
    GameObject* Build(const nlohmann::json& node, GameObject* parent);
    void ReportError(const char* hook, const std::exception_ptr& e);

    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<std::weak_ptr<GameObject>> pendingDestroy_;
    std::map<std::string, Factory> factories_;
    // The enabled components of active objects in tree order, as of structureVersion_ keptVersion_.
    // A pass holds its own reference, so a nested pass or a change during the pass that makes a
    // new list leaves the walked one intact; the list keeps its components alive until it is let go.
    // Between passes the list is brought up to date in place of a new one: the unchanged shares move
    // over from the old list, whose storage is kept for the next time (spare_).
    std::shared_ptr<ComponentList> kept_, spare_;
    unsigned long long structureVersion_ = 1;
    unsigned long long keptVersion_ = 0;
    // Counts the objects switched off or moved to another parent: what can take a component's
    // object out of the active tree (a component's own switch and destruction are its own flags).
    unsigned long long switchedOff_ = 0;
    int passDepth_ = 0;
    bool passMarked_ = true;    // some object's pass marks are set, or the roots changed
    bool deadInList_ = false;   // the kept list may hold a component destroyed during a pass
    bool syncing_ = false;
    GameObject* CloneTree(const GameObject* original, GameObject* parent);
};

}  // namespace engine
