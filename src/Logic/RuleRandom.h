#pragma once
// The draws of the rules (hit, critical, skill and steal rolls): uniform integers from the engine's
// shared random source, which only --seed seeds. A test may put a scripted source in its place to
// choose each draw and count how many a step consumes.
#include <functional>

namespace Logic {

class RuleRandom {
public:
    // A uniform integer in [min, maxExclusive).
    static int Range(int min, int maxExclusive);

    // When set, every draw comes from it (called with the same bounds); tests only.
    static inline std::function<int(int, int)> Source;
};

}  // namespace Logic
