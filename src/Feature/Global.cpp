#include "Feature/Global.h"

#include "Feature/Feature_Console.h"
#include "Feature/GameWorld.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

engine::Task<void> Global::Init(GameWorld* gameWorld) {
    WORLD = gameWorld;
    gameWorld->AddFeature<Feature_Console>();
    DebugUtil::Log("GameWorld : 游戏世界启动", DebugUtil::淡蓝);
    co_return;
}

}  // namespace Marovane::Runtime
