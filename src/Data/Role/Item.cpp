/*
 * Builds owned items from their asset and answers durability and range questions from it.
 */
#include "Data/Role/Item.h"

#include "DataBase/SO_Item.h"

namespace Marovane::Runtime {

// Durability is declared before database, so it is read from data before the move empties the
// pointer.
Item::Item(std::shared_ptr<SO_Item> data) : Durability(data->耐久值), database(std::move(data)) {}

Item::Item(EM_Item databaseID, int durability)
    : Durability(durability), database(SO_Item::DB().At(databaseID)) {}

void Item::Repair() {
    Durability = database->耐久值;
}

bool Item::InRange(int targetRange) const {
    return database->最小范围 <= targetRange && targetRange <= database->最大范围;
}

}  // namespace Marovane::Runtime
