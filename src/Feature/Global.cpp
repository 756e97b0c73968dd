#include "Feature/Global.h"

#include "DataBase/ContentError.h"
#include "Feature/Feature_Console.h"
#include "Feature/Feature_Database.h"
#include "Feature/GameWorld.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

engine::Task<void> Global::Init(GameWorld* gameWorld) {
    WORLD = gameWorld;
    gameWorld->AddFeature<Feature_Console>();
    DebugUtil::Log("GameWorld : 游戏世界启动", DebugUtil::淡蓝);
    DATABASE = gameWorld->AddFeature<Feature_Database>();
    try {
        co_await DATABASE->AsyncLoad();
    } catch (const ContentError&) {
        // The database has logged the file and the field; the start-up stops here.
        co_return;
    }
    DebugUtil::Log("GameWorld : 数据加载完成", DebugUtil::淡蓝);
}

}  // namespace Marovane::Runtime
