#pragma once
// The progress state of the running game: the turn and the faction whose turn it is, the party's save
// books and warehouse. A level is being fought (in war) while the turn number is above 0; in the camp
// it is 0.
#include <memory>
#include <vector>

#include "Data/Enum/EM_Faction.h"
#include "Feature/Feature_Base.h"

namespace Marovane::Runtime {

class Item;

class Feature_Data : public Feature_Base {
public:
    // The actions whose range and selection tips show on the map.
    enum class EM_RoleAction : int { None = 0, Attack = 1, Heal = 2, Swap = 3, Awake = 4 };

    int CurrentTurnNumber = 0;
    EM_Faction CurrentTurnFaction = EM_Faction::无;
    int SaveBook = 0;
    std::vector<std::shared_ptr<Item>> WareHouse;

    bool IsInWar() const { return CurrentTurnNumber > 0; }
    bool IsInPrepare() const { return CurrentTurnNumber <= 0; }
    void SetTurnNumberEnterMap() { CurrentTurnNumber = 1; }
    void SetTurnNumberEnterPrepare() { CurrentTurnNumber = 0; }
};

}  // namespace Marovane::Runtime
