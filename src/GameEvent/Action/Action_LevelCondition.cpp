/*
 * Overwrites the win or the lose text held by the global data feature with the record's text, as
 * the record's two flags direct.
 */
#include "GameEvent/Action/Action_LevelCondition.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Data.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_LevelCondition::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_LevelCondition>();
    a->condition = r.Text("condition");
    a->isWin = r.Flag("isWin");
    a->isLose = r.Flag("isLose");
    return a;
}
void SO_Action_LevelCondition::Check(GameEventCheck&) const {}

engine::Task<void> Logic_Action_LevelCondition::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_LevelCondition>(soAction);
    if (!data || !Global::DATA) co_return;
    // Win takes precedence: with both flags set only the win text changes, and with neither set
    // both texts stay as they were.
    if (data->isWin)
        Global::DATA->CurrentLevelWinDistribute = data->condition;
    else if (data->isLose)
        Global::DATA->CurrentLevelLoseDistribute = data->condition;
}

}  // namespace Marovane::Runtime::GameEvent
