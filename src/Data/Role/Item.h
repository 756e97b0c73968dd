#pragma once
// One owned item: its place in its owner's package (or the warehouse), its owner and its uses left.
// For an experience gem the durability is the experience it holds.
#include <memory>

#include "Data/Enum/EM_Item.h"

namespace Marovane::Runtime {

class SO_Item;

class Item {
public:
    static constexpr int NONE = -999999;

    // A new piece at full durability, not yet placed.
    explicit Item(std::shared_ptr<SO_Item> data);
    // A saved piece: the item table's asset of databaseID (the table's missing-key error when it has
    // none) with the saved durability, not yet placed.
    Item(EM_Item databaseID, int durability);

    void SetNewID(int id) { ID = id; }
    void SetNewOwnerID(int ownerID) { OwnerID = ownerID; }
    // One use; there is no lower bound.
    void Use() { Durability -= 1; }
    void Repair();
    // Whether a distance lies within the asset's range, both ends included.
    bool InRange(int targetRange) const;

    int ID = NONE;
    int OwnerID = NONE;
    int Durability = 0;
    const std::shared_ptr<SO_Item> database;
};

}  // namespace Marovane::Runtime
