#pragma once
// A behaviour attached to a game object. The scene calls the hooks:
//   Awake      once, when the object first becomes active in the hierarchy
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the component's first Update
//   Update / FixedUpdate / LateUpdate   each frame / fixed step / late pass while active and enabled
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when its object is destroyed
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Called when the component is made from a template, before Awake: reads its fields.
    virtual void Deserialize(const nlohmann::json&) {}
    // Called when a live object is copied (pools of list entries): a copy of this component, or
    // nullptr when the type cannot be copied. Typical body: return std::make_shared<T>(*this).
    virtual std::shared_ptr<Component> Clone() const { return nullptr; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
};

// A weak handle to a scene object or component that tells whether it still lives.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : w_(p ? std::static_pointer_cast<T>(p->shared_from_this()) : std::shared_ptr<T>()) {}
    T* get() const {
        auto s = w_.lock();
        if (!s || IsDestroyed(s.get())) return nullptr;
        return s.get();
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    static bool IsDestroyed(T* p);
    std::weak_ptr<T> w_;
};

}  // namespace engine
