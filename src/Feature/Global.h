#pragma once
// The registry of the running game: the world, the main camera, one property per feature, and
// the integer constants shared by the whole game. Global::Init is the world's start-up: the
// console and database features, the letterboxed cameras, the wait for the data assets, then the
// other features in their fixed order, which is also the order of every frame pass.
#include "engine/async/Task.h"

namespace engine {
class Camera;
}

namespace Marovane::Runtime {

class GameWorld;
class Feature_UI;
class Feature_Audio;
class Feature_Setting;
class Feature_Message;
class Feature_Save;
class Feature_Main;
class Feature_Database;
class Feature_Data;
class Feature_Operate;
class Feature_Map;
class Feature_Role;
class Feature_Affix;
class Feature_Bonus;
class Feature_Skill;
class Feature_Duel;
class Feature_Event;
class Feature_Robot;
class Feature_Show;
class Feature_Input;
class Feature_Camera_Mobile;

struct Global {
    static constexpr int MAX = 999999;
    static constexpr int MIN = -999999;
    static constexpr int HALF_MAX = 666666;
    static constexpr int SAVE_PER_PAGE = 16;

    // Set once by Init; never cleared when a feature is removed.
    static inline GameWorld* WORLD = nullptr;
    static inline engine::Camera* MAIN_CAMERA = nullptr;
    static inline Feature_UI* UI = nullptr;
    static inline Feature_Audio* AUDIO = nullptr;
    static inline Feature_Setting* SETTING = nullptr;
    static inline Feature_Message* MESSAGE = nullptr;
    static inline Feature_Save* SAVE = nullptr;
    static inline Feature_Main* MAIN = nullptr;
    static inline Feature_Database* DATABASE = nullptr;
    static inline Feature_Data* DATA = nullptr;
    static inline Feature_Operate* OPERATE = nullptr;
    static inline Feature_Map* MAP = nullptr;
    static inline Feature_Role* ROLE = nullptr;
    static inline Feature_Affix* AFFIX = nullptr;
    static inline Feature_Bonus* BONUS = nullptr;
    static inline Feature_Skill* SKILL = nullptr;
    static inline Feature_Duel* DUEL = nullptr;
    static inline Feature_Event* EVENT = nullptr;
    static inline Feature_Robot* ROBOT = nullptr;
    static inline Feature_Show* SHOW = nullptr;
    static inline Feature_Input* INPUT = nullptr;
    static inline Feature_Camera_Mobile* CAMERA = nullptr;

    // Started by the world's enable step, not awaited.
    static engine::Task<void> Init(GameWorld* gameWorld);
    // Forgets every reference (a test that builds a new world).
    static void Clear();
};

}  // namespace Marovane::Runtime
