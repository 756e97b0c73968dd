#pragma once
// An item kind with a count: a unit's drops and a level's rewards.
#include <memory>

namespace Marovane::Runtime {

class SO_Item;

struct Reward {
    std::shared_ptr<SO_Item> item;
    int count = 0;
};

}  // namespace Marovane::Runtime
