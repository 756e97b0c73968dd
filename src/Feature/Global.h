#pragma once
// The registry of the running game: the world, the main camera, one property per feature, and
// the integer constants shared by the whole game. Global::Init is the world's start-up.
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class GameWorld;
class Feature_Database;
class Feature_Setting;
class Feature_Message;
class Feature_Data;
class Feature_Map;
class Feature_Role;
class Feature_Affix;
class Feature_Bonus;
class Feature_Skill;

struct Global {
    static constexpr int MAX = 999999;
    static constexpr int MIN = -999999;
    static constexpr int HALF_MAX = 666666;
    static constexpr int SAVE_PER_PAGE = 16;

    static inline GameWorld* WORLD = nullptr;
    static inline Feature_Message* MESSAGE = nullptr;
    static inline Feature_Data* DATA = nullptr;
    static inline Feature_Map* MAP = nullptr;
    static inline Feature_Role* ROLE = nullptr;
    static inline Feature_Affix* AFFIX = nullptr;
    static inline Feature_Bonus* BONUS = nullptr;
    static inline Feature_Skill* SKILL = nullptr;
    static inline Feature_Database* DATABASE = nullptr;
    static inline Feature_Setting* SETTING = nullptr;

    // Started by the world's enable step, not awaited.
    static engine::Task<void> Init(GameWorld* gameWorld);
};

}  // namespace Marovane::Runtime
