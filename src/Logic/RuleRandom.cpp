/*
 * Passes both bounds unchanged to Source when set, otherwise to the current runtime's generator.
 */
#include "Logic/RuleRandom.h"

#include "engine/core/Runtime.h"

namespace Logic {

int RuleRandom::Range(int min, int maxExclusive) {
    if (Source) return Source(min, maxExclusive);
    return engine::Runtime::Current().random().Range(min, maxExclusive);
}

}  // namespace Logic
