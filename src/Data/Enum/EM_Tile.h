/*
 * Turns one list of terrain kinds into an enum and its name table.
 */
#pragma once
// EM_Tile: terrain kinds (17 members).
#include "Data/Enum/EnumInfo.h"

// 装饰 sits at 999, so EnumCount is no upper bound for values.
#define OSTREL_EM_TILE_MEMBERS(X) \
    X(无, 0) X(平地, 1) X(山脉, 2) X(森林, 3) X(村庄, 4) X(沙漠, 5) X(河流, 6) X(沼泽, 7) X(据点, 8) X(堡垒, 9) \
    X(石柱, 10) X(高山, 11) X(断层, 12) X(城墙, 13) X(桥梁, 14) X(门, 15) X(装饰, 999)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_Tile, OSTREL_EM_TILE_MEMBERS)
}  // namespace Marovane::Runtime
