#include "Feature/Feature_Event.h"

#include <cstdio>

#include "Feature/Feature_Data.h"
#include "Feature/Global.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/Runtime.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

std::string Feature_Event::LevelLabel(int levelID) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Event_Level_%03d", levelID);
    return buf;
}

std::vector<int> Feature_Event::LevelEventIDs(int levelID) {
    std::vector<int> ids;
    if (!engine::Runtime::HasCurrent()) return ids;
    auto& store = engine::Runtime::Current().assets();
    for (const auto& address : store.AddressesWithLabel(LevelLabel(levelID))) {
        auto json = store.LoadJson(address);
        if (json->is_object() && json->contains("id") && (*json)["id"].is_number_integer())
            ids.push_back((*json)["id"].get<int>());
    }
    return ids;
}

void Feature_Event::Init() {
    gameEvents.Clear();
    int level = Global::DATA ? Global::DATA->CurrentLevelID : 0;
    for (int id : LevelEventIDs(level)) gameEvents.Set(id, std::make_shared<GameEvent>(GameEvent{id, 0}));
}

engine::Task<void> Feature_Event::Init(std::vector<SaveVector2Int> saveLevelEvents) {
    Init();
    int level = Global::DATA ? Global::DATA->CurrentLevelID : 0;
    for (const auto& pair : saveLevelEvents) {
        auto* e = gameEvents.Find(pair.x);
        if (!e) {
            DebugUtil::LogError("错误！关卡 " + std::to_string(level) + " 中无法找到事件 " + std::to_string(pair.x) +
                                    ", 你是不是修改存档了？！",
                                DebugUtil::红);
            if (engine::Runtime::HasCurrent()) engine::Runtime::Current().RequestQuit();
            co_return;
        }
        (*e)->handleCount = pair.y;
    }
}

engine::Task<void> Feature_Event::Execute(EM_GameEvent_TriggerTime) { co_return; }

}  // namespace Marovane::Runtime
