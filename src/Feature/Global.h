#pragma once
// The registry of the running game: the world, the main camera, one property per feature, and
// the integer constants shared by the whole game. Global::Init is the world's start-up.
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class GameWorld;
class Feature_Database;

struct Global {
    static constexpr int MAX = 999999;
    static constexpr int MIN = -999999;
    static constexpr int HALF_MAX = 666666;
    static constexpr int SAVE_PER_PAGE = 16;

    static inline GameWorld* WORLD = nullptr;
    static inline Feature_Database* DATABASE = nullptr;

    // Started by the world's enable step, not awaited.
    static engine::Task<void> Init(GameWorld* gameWorld);
};

}  // namespace Marovane::Runtime
