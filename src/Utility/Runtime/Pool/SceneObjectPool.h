#pragma once
// Entries of a list screen made from one template scene object and reused: a free entry is handed
// out again before a new one is made, first in creation order, so a list refilled after all its
// entries went back shows the same objects in the same order. Free entries wait hidden under their
// own parent; none is destroyed before Release.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"
#include "Utility/Runtime/RunTimeUtil.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Ostrel::Utility {

template <class T>
class SceneObjectPool {
    static_assert(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<IPoolSceneObject, T>,
                  "a pooled entry is a scene component that implements IPoolSceneObject");

public:
    using Creator = std::function<T*()>;

    SceneObjectPool(engine::GameObject* prefab, engine::GameObject* activeRoot,
                    engine::GameObject* inactiveRoot)
        : prefab_(prefab), activeRoot_(activeRoot), inactiveRoot_(inactiveRoot) {
        createFunc = [this]() -> T* { return CreateFromTemplate(); };
    }

    // The first free entry in creation order, else a new one from creator (or the template).
    // Nullptr only when no entry can be made (a template without the entry's component).
    T* GetFromPool(const Creator& creator = {}) {
        engine::Ref<T> free;
        T* entry = nullptr;
        // An entry whose object was destroyed with its screen is never handed out again.
        auto isFree = [](const engine::Ref<T>& e) { return e && !e->IsUsed; };
        if (RunTimeUtil::TryGetFirst(objectPool, isFree, free)) {
            entry = free.get();
        } else {
            entry = Create(creator);
            if (!entry) return nullptr;
            objectPool.emplace_back(entry);
        }
        entry->OnGetFromPool();
        entry->gameObject()->SetParent(activeRoot_, true);
        entry->gameObject()->SetActive(true);
        entry->IsUsed = true;
        return entry;
    }

    void BackToPool(T* entry) {
        if (!entry) return;
        entry->OnBackToPool();
        entry->gameObject()->SetParent(inactiveRoot_, true);
        entry->gameObject()->SetActive(false);
        entry->IsUsed = false;
    }

    // Makes entries, handed out, until the pool holds count.
    void Preload(int count, const Creator& creator = {}) {
        while (static_cast<int>(objectPool.size()) < count) {
            T* entry = Create(creator);
            if (!entry) return;
            entry->gameObject()->SetParent(activeRoot_, true);
            entry->gameObject()->SetActive(true);
            entry->IsUsed = true;
            objectPool.emplace_back(entry);
        }
    }

    // Destroys every entry; the pool is not used afterwards.
    void Release() {
        for (auto& ref : objectPool) {
            if (T* entry = ref.get()) {
                entry->OnRelease();
                engine::GameObject* g = entry->gameObject();
                g->scene()->Destroy(g);
            }
        }
        objectPool.clear();
    }

    size_t Count() const { return objectPool.size(); }
    T* At(size_t i) const { return objectPool.at(i).get(); }

    // The pool's own creation: a copy of the template under the active parent, keeping the
    // template's local placement.
    Creator createFunc;

private:
    T* Create(const Creator& creator) { return creator ? creator() : createFunc(); }

    T* CreateFromTemplate() {
        engine::GameObject* g = prefab_->scene()->Instantiate(prefab_, activeRoot_);
        g->localPosition = prefab_->localPosition;
        g->localScale = prefab_->localScale;
        g->localAngle = prefab_->localAngle;
        g->MarkLayoutDirty();
        T* entry = g->GetComponent<T>();
        if (!entry) {
            DebugUtil::LogError("SceneObjectPool : 模板 " + prefab_->name() + " 没有列表项组件, 无法创建!",
                                DebugUtil::红);
            g->scene()->DestroyImmediate(g);
        }
        return entry;
    }

    engine::GameObject* prefab_;
    engine::GameObject* activeRoot_;
    engine::GameObject* inactiveRoot_;
    std::vector<engine::Ref<T>> objectPool;
};

}  // namespace Ostrel::Utility
