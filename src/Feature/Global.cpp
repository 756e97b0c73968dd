/*
 * Starts the game as a coroutine whose only wait of its own is the database load; the features
 * after it are added only when that load succeeds. Each pointer is assigned once the feature's
 * OnAdd has returned, so an OnAdd can use the pointers of features added above it, but not its own
 * or later ones.
 */
#include "Feature/Global.h"

#include <stdexcept>

#include "DataBase/ContentError.h"
#include "Feature/Feature_Affix.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Bonus.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Console.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Database.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Main.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Robot.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_Show.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Feature_UI.h"
#include "Feature/GameWorld.h"
#include "UI/Base/UIControllerRegistry.h"
#include "UI/Screen/ScreenUtil.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime {

using Ostrel::UI::ScreenUtil;
using Ostrel::Utility::DebugUtil;

namespace {

// A world without a game object, a wrong path and an object without a camera all end in the same
// throw, so callers never get null.
engine::Camera* CameraOf(GameWorld* world, const char* path) {
    engine::GameObject* g = world->gameObject() ? world->gameObject()->Find(path) : nullptr;
    engine::Camera* camera = g ? g->GetComponent<engine::Camera>() : nullptr;
    if (!camera) throw std::runtime_error(std::string("GameWorld : 找不到摄像机 ") + path);
    return camera;
}

}  // namespace

engine::Task<void> Global::Init(GameWorld* gameWorld) {
    // Set before the first AddFeature because an OnAdd may read it, as Feature_UI's does to find
    // its parents.
    WORLD = gameWorld;
    gameWorld->AddFeature<Feature_Console>();
    DebugUtil::Log("GameWorld : 游戏世界启动", DebugUtil::淡蓝);

    // The settings pages bind the display's lists; they are built before any page can open.
    ScreenUtil::InitDisplay();
    // Only the main camera is kept in Global; the UI camera below gets its aspect set and is not
    // stored. Either one missing ends the start-up with an exception.
    MAIN_CAMERA = CameraOf(gameWorld, "MainCamera");
    ScreenUtil::SetCameraAspect(MAIN_CAMERA);
    ScreenUtil::SetCameraAspect(CameraOf(gameWorld, "UI System/UI Camera"));
    if (gameWorld->gameObject() && gameWorld->gameObject()->scene())
        Ostrel::UI::UIControllerRegistry::RegisterViewTypes(*gameWorld->gameObject()->scene());

    DATABASE = gameWorld->AddFeature<Feature_Database>();
    try {
        // Only ContentError is handled. After it the world goes on running passes for the console
        // and database features alone, and on a first start the pointers from SETTING to MAIN stay
        // null. Other exceptions leave through the task.
        co_await DATABASE->AsyncLoad();
    } catch (const ContentError&) {
        // The database has logged the file and the field; the start-up stops here.
        co_return;
    }
    DebugUtil::Log("GameWorld : 数据加载完成", DebugUtil::淡蓝);

    // The order is also a dependency: Feature_UI's OnAdd reads SETTING, and if that were still
    // null the frame-rate display would simply be switched on. If the world was disabled during
    // the load, its table is gone and this first AddFeature throws std::logic_error.
    SETTING = gameWorld->AddFeature<Feature_Setting>();
    MESSAGE = gameWorld->AddFeature<Feature_Message>();
    AUDIO = gameWorld->AddFeature<Feature_Audio>();
    SAVE = gameWorld->AddFeature<Feature_Save>();
    DATA = gameWorld->AddFeature<Feature_Data>();
    INPUT = gameWorld->AddFeature<Feature_Input>();
    OPERATE = gameWorld->AddFeature<Feature_Operate>();
    MAP = gameWorld->AddFeature<Feature_Map>();
    ROLE = gameWorld->AddFeature<Feature_Role>();
    AFFIX = gameWorld->AddFeature<Feature_Affix>();
    BONUS = gameWorld->AddFeature<Feature_Bonus>();
    SKILL = gameWorld->AddFeature<Feature_Skill>();
    DUEL = gameWorld->AddFeature<Feature_Duel>();
    ROBOT = gameWorld->AddFeature<Feature_Robot>();
    UI = gameWorld->AddFeature<Feature_UI>();
    SHOW = gameWorld->AddFeature<Feature_Show>();
    CAMERA = gameWorld->AddFeature<Feature_Camera_Mobile>();
    EVENT = gameWorld->AddFeature<Feature_Event>();
    MAIN = gameWorld->AddFeature<Feature_Main>();
    DebugUtil::Log("GameWorld : 启动完成", DebugUtil::淡蓝);
}

// Resets pointers only; the features belong to the world's table and live until it lets them go. A
// pointer added to Global needs a line here as well, or it would go on pointing into the old
// world.
void Global::Clear() {
    WORLD = nullptr;
    MAIN_CAMERA = nullptr;
    UI = nullptr;
    AUDIO = nullptr;
    SETTING = nullptr;
    MESSAGE = nullptr;
    SAVE = nullptr;
    MAIN = nullptr;
    DATABASE = nullptr;
    DATA = nullptr;
    OPERATE = nullptr;
    MAP = nullptr;
    ROLE = nullptr;
    AFFIX = nullptr;
    BONUS = nullptr;
    SKILL = nullptr;
    DUEL = nullptr;
    EVENT = nullptr;
    ROBOT = nullptr;
    SHOW = nullptr;
    INPUT = nullptr;
    CAMERA = nullptr;
}

}  // namespace Marovane::Runtime
