#pragma once
// One save slot. The fields and their order are the save format. A string the game never set is
// empty here; the files hold it as an empty string.
#include <cstdint>
#include <string>
#include <vector>

#include "Data/Save/SaveItem.h"
#include "Data/Save/SaveRole.h"
#include "Data/Save/SaveVector2Int.h"

namespace Marovane::Runtime {

struct Save {
    std::string version;
    int32_t levelID = 0;
    int32_t turnID = 0;  // 0: taken in the camp, between levels
    std::string date;    // "yyyy-MM-dd HH:mm:ss"
    int32_t saveBook = 0;
    int32_t money = 0;
    bool ellieAwakened = false;
    std::string winDistribute;
    std::string loseDistribute;
    std::vector<SaveRole> roles;              // player units first, then (in a level) the computer units
    std::vector<SaveItem> wareHouse;          // in warehouse order
    std::vector<SaveVector2Int> levelEvents;  // x: the event's id, y: how often it has fired

    bool operator==(const Save&) const = default;
};

}  // namespace Marovane::Runtime
