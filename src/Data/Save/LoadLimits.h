#pragma once
// The ranges in which a saved game's numbers are taken. A slot or a level file is not trusted: each
// number it gives a unit or the progress is clamped into its range as it is loaded (logged when the
// clamp bites), so that no later sum or product of them can overflow and no loop over them can run
// away. The bounds lie far above anything a game of the campaign reaches.
#include <string>
#include <vector>

#include "Data/Enum/EM_Item.h"

namespace Marovane::Runtime {

struct SeedInfo;

namespace LoadLimits {

// Seeds of one kind a unit has eaten; as many below 0 (seeds undone by level events).
inline constexpr int MAX_SEED_COUNT = 999;
// Items of one drop entry: a drop hands out that many items one by one.
inline constexpr int MAX_DROP_COUNT = 99;
inline constexpr int MAX_STEAL_COUNT = 999;
inline constexpr int MAX_AGE = 9999;
// Money and memory books: the sum of two such amounts still fits in 32 bits.
inline constexpr int MAX_AMOUNT = 999'999'999;
inline constexpr int MAX_TURN = 9999;
// How often a level event has fired.
inline constexpr int MAX_EVENT_COUNT = 9999;

// The value clamped into lo..hi; a value outside is logged with what it is.
int Clamp(int value, int lo, int hi, const std::string& what);
// The unit's level into 1..MAX_LEVEL, its experience into 0..99.
int Level(int level, const std::string& who);
int Exp(int exp, const std::string& who);
// Each counter into -MAX_SEED_COUNT..MAX_SEED_COUNT.
SeedInfo Seeds(const SeedInfo& seeds, const std::string& who);
// An item's durability into 0..its full durability.
int Durability(EM_Item item, int durability, const std::string& who);
int DropCount(int count, const std::string& who);

}  // namespace LoadLimits
}  // namespace Marovane::Runtime
