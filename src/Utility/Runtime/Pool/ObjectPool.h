#pragma once
// The pool's reuse rule for plain objects without a scene: the first free entry in creation order is
// handed out again before a new one is made.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Utility/Runtime/Pool/IPoolSceneObject.h"

namespace Ostrel::Utility {

template <class T>
class ObjectPool {
    static_assert(std::is_base_of_v<IPoolSceneObject, T>);

public:
    using Creator = std::function<std::shared_ptr<T>()>;

    explicit ObjectPool(Creator createFunc) : createFunc_(std::move(createFunc)) {}

    std::shared_ptr<T> GetFromPool(const Creator& creator = {}) {
        std::shared_ptr<T> entry;
        for (auto& e : objectPool_)
            if (!e->IsUsed) {
                entry = e;
                break;
            }
        if (!entry) {
            entry = creator ? creator() : createFunc_();
            if (!entry) return nullptr;
            objectPool_.push_back(entry);
        }
        entry->OnGetFromPool();
        entry->IsUsed = true;
        return entry;
    }
    void BackToPool(const std::shared_ptr<T>& entry) {
        if (!entry) return;
        entry->OnBackToPool();
        entry->IsUsed = false;
    }
    // Makes entries until the pool holds count; their IsUsed stays as made.
    void Preload(int count, const Creator& creator = {}) {
        while (static_cast<int>(objectPool_.size()) < count) {
            auto entry = creator ? creator() : createFunc_();
            if (!entry) return;
            objectPool_.push_back(std::move(entry));
        }
    }
    void Release() {
        for (auto& e : objectPool_) e->OnRelease();
        objectPool_.clear();
    }
    size_t Count() const { return objectPool_.size(); }

private:
    Creator createFunc_;
    std::vector<std::shared_ptr<T>> objectPool_;
};

}  // namespace Ostrel::Utility
