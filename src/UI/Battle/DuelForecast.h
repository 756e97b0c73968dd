#pragma once
// The four numbers a duel side shows against the other side, on the preparation page and on the
// duel page: attack and defence (magic or physical by the unit's kind, never below 0), and hit and
// critical chance against the other unit, clamped to 0..100 (100 shows as "∞").
#include "Data/Role/Role.h"

namespace engine {
class Text;
}

namespace Marovane::Runtime {

struct DuelForecast {
    int attack = 0, defence = 0, hit = 0, critical = 0;
    static DuelForecast Of(const Role& me, const Role& other);
    // The bonus each number is coloured by.
    static int AttackBonus(const Role& me);
    static int DefenceBonus(const Role& me);
};

}  // namespace Marovane::Runtime
