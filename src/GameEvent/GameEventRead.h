#pragma once
// Readers the action and condition records share: units by their EM_Role key, reward lists as
// {"item": key, "count": n} objects, and inline placement records with the fields of a level's
// newRoles. Items and characters are taken from the loaded database; a key it does not have reads
// as none (the content validator reports it).
#include <memory>
#include <vector>

#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Reward.h"
#include "DataBase/AssetReader.h"

namespace Marovane::Runtime {
class SO_Role;
struct SO_OriginRole;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Role> ReadRole(AssetReader& r, const char* field, EM_Role& id);
std::vector<Reward> ReadRewards(AssetReader& r, const char* field, std::vector<EM_Item>& ids);
std::shared_ptr<SO_OriginRole> ReadOrigin(AssetReader& r, const char* field);
std::vector<std::shared_ptr<SO_OriginRole>> ReadOriginList(AssetReader& r, const char* field);

}  // namespace Marovane::Runtime::GameEvent
