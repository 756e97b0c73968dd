#pragma once
// One status effect on a unit: its kind and the layers each source unit has put on. The sources are
// the unit objects themselves (a reused run-time ID never merges two units); a source stays listed
// once added, even when its layers fall to 0 or below. Every change is announced with RefreshBonusList
// on the game's bus (the plain send: with no duel screen listening, the bus logs the miss).
#include <memory>

#include "Data/Enum/EM_Bonus.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class Role;

class Bonus {
public:
    using Table = Ostrel::Utility::OrderedTable<std::shared_ptr<Role>, int>;

    Bonus(EM_Bonus bonusID, std::shared_ptr<Role> fromRole, int count);

    void AddCount(const std::shared_ptr<Role>& fromRole, int count);
    void SetCount(const std::shared_ptr<Role>& fromRole, int count);
    // Only for a listed source; an unlisted one changes nothing and sends nothing.
    void RemoveCount(const std::shared_ptr<Role>& fromRole, int count);
    void Clear();
    int GetTotalCount() const;
    int GetCountInfoByID(const std::shared_ptr<Role>& fromRole) const;

    const Table& CountInfo() const { return countInfo; }
    EM_Bonus ID() const { return id; }

private:
    Table countInfo;
    EM_Bonus id;
};

}  // namespace Marovane::Runtime
