#pragma once
// What a pooled list entry offers its pool. The pool calls the hooks; the entry resets itself in them.
namespace Ostrel::Utility {

class IPoolSceneObject {
public:
    virtual ~IPoolSceneObject() = default;
    // Called by the pool when it hands the entry out, before the entry is shown.
    virtual void OnGetFromPool() {}
    // Called by the pool when it takes the entry back, before the entry is hidden.
    virtual void OnBackToPool() {}
    // Called by the pool's Release, before the entry's scene object is destroyed.
    virtual void OnRelease() {}

    // The entry is handed out; read and written only by the pool.
    bool IsUsed = false;
};

}  // namespace Ostrel::Utility
