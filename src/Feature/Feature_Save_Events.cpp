// The save slots' joins with the level events (their fired counts, the events a level has) and the
// turn flow (stopped before the game is cleared).
#include "Feature/Feature_Save.h"

#include <algorithm>

#include "Feature/Feature_Event.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

void Feature_Save::WriteLevelEvents(Save& save) {
    if (!Global::EVENT) return;
    for (const auto& [id, e] : Global::EVENT->gameEvents) save.levelEvents.push_back(SaveVector2Int(id, e->handleCount));
}

void Feature_Save::CheckLevelEvents(const Save& save, std::string& message) {
    if (save.levelEvents.empty()) return;
    std::vector<int> ids = Feature_Event::LevelEventIDs(save.levelID);
    for (const auto& pair : save.levelEvents) {
        if (std::find(ids.begin(), ids.end(), pair.x) == ids.end()) {
            message = "错误！关卡 " + std::to_string(save.levelID) + " 中无法找到事件 " + std::to_string(pair.x) +
                      ", 你是不是修改存档了？！";
            return;
        }
    }
}

void Feature_Save::StopOperation() {
    if (Global::OPERATE) Global::OPERATE->Stop();
}

}  // namespace Marovane::Runtime
