/*
 * Swaps the item and character keys in a record for their loaded assets while keeping the raw keys
 * beside them. A key without an asset gives null, not an error, and the kept key is what a later
 * check can still name. The lookup happens during reading, so the tables have to be filled first.
 */
#include "GameEvent/GameEventRead.h"

#include "DataBase/SO_Item.h"
#include "DataBase/SO_OriginRole.h"
#include "DataBase/SO_Role.h"

namespace Marovane::Runtime::GameEvent {

namespace {

std::shared_ptr<SO_Item> FindItem(EM_Item id) {
    auto* item = SO_Item::DB().Find(id);
    return item ? *item : nullptr;
}

void ResolveOrigin(SO_OriginRole& o) {
    o.items.clear();
    // A missing item stays as a null entry, which keeps items[i] in step with itemsID[i].
    for (EM_Item id : o.itemsID) o.items.push_back(FindItem(id));
    for (size_t i = 0; i < o.dropItemIDs.size(); ++i) o.dropItems[i].item = FindItem(o.dropItemIDs[i]);
}

}  // namespace

std::shared_ptr<SO_Role> ReadRole(AssetReader& r, const char* field, EM_Role& id) {
    id = r.Enum<EM_Role>(field);
    auto* role = SO_Role::DB().Find(id);
    // id is set even when the result is null.
    return id != EM_Role::无 && role ? *role : nullptr;
}

std::vector<Reward> ReadRewards(AssetReader& r, const char* field, std::vector<EM_Item>& ids) {
    auto pairs = r.ObjectList(field, [](AssetReader& d) {
        return std::pair<EM_Item, int>{d.Enum<EM_Item>("item"), d.Int("count", 1)};
    });
    std::vector<Reward> rewards;
    ids.clear();
    for (auto& [item, count] : pairs) {
        ids.push_back(item);
        rewards.push_back(Reward{FindItem(item), count});
    }
    return rewards;
}

std::shared_ptr<SO_OriginRole> ReadOrigin(AssetReader& r, const char* field) {
    if (!r.Has(field)) return nullptr;
    auto o = r.Object(field, SO_OriginRole::FromJson);
    ResolveOrigin(*o);
    return o;
}

std::vector<std::shared_ptr<SO_OriginRole>> ReadOriginList(AssetReader& r, const char* field) {
    auto list = r.ObjectList(field, SO_OriginRole::FromJson);
    for (auto& o : list) ResolveOrigin(*o);
    return list;
}

}  // namespace Marovane::Runtime::GameEvent
