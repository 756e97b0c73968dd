#pragma once
// One side of a duel: its unit, the opponent, the battles it will fight until the queue takes them,
// and how many of them it plays in a row at each turn of the queue.
#include <memory>
#include <vector>

#include "Feature/Battle.h"

namespace Marovane::Runtime {

class Role;

class Duel {
public:
    Duel(bool isChallenger, std::shared_ptr<Role> me, std::shared_ptr<Role> other)
        : isChallenger(isChallenger), me(std::move(me)), other(std::move(other)) {}

    // A new battle of this side (me attacks other), appended to myBattleList.
    std::shared_ptr<Battle> AppendBattle() {
        auto battle = NewBattle();
        myBattleList.push_back(battle);
        return battle;
    }
    std::shared_ptr<Battle> NewBattle() const { return std::make_shared<Battle>(me, other); }

    bool isChallenger;
    std::shared_ptr<Role> me;
    std::shared_ptr<Role> other;
    std::vector<std::shared_ptr<Battle>> myBattleList;
    int continuousBattleCount = 1;
};

}  // namespace Marovane::Runtime
