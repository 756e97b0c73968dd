#pragma once
// A count that grows whenever the records deciding a map cell's terrain may have changed: a tile or
// a terrain kind loaded, or a map's terrain index built. Whoever keeps terrain answers compares it
// to know when to read them again.
#include <cstdint>

namespace Marovane::Runtime {

inline uint64_t& TerrainRevisionCounter() {
    static uint64_t count = 0;
    return count;
}
inline uint64_t TerrainRevision() {
    return TerrainRevisionCounter();
}
inline void BumpTerrainRevision() {
    ++TerrainRevisionCounter();
}

}  // namespace Marovane::Runtime
