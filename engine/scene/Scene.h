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

    // Called by objects and components whenever what the frame passes walk changes: an object made,
    // moved, reordered, switched on or off or destroyed, a component added, removed, enabled or
    // disabled. The passes keep their list of components until then.
    void MarkStructureChanged() {
        ++structureVersion_;
        if (passDepth_ == 0) kept_.reset();
    }

private:
    friend class GameObject;
    enum class Pass { Update, Fixed, Late };
    using ComponentList = std::vector<std::shared_ptr<Component>>;
    void RunPass(Pass pass);
    void Collect(GameObject* g, ComponentList& out);
    GameObject* Build(const nlohmann::json& node, GameObject* parent);
    void ReportError(const char* hook, const std::exception_ptr& e);

    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<std::weak_ptr<GameObject>> pendingDestroy_;
    std::map<std::string, Factory> factories_;
    // The enabled components of active objects in tree order, as of structureVersion_ keptVersion_.
    // A pass holds its own reference, so a nested pass or a change during the pass that makes a
    // new list leaves the walked one intact; the list keeps its components alive until it is let go.
    std::shared_ptr<const ComponentList> kept_;
    unsigned long long structureVersion_ = 1;
    unsigned long long keptVersion_ = 0;
    size_t keptCapacity_ = 0;
    int passDepth_ = 0;
    GameObject* CloneTree(const GameObject* original, GameObject* parent);
};

}  // namespace engine
