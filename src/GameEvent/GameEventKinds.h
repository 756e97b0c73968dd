#pragma once
// The event file reader's kinds: a condition or action names its kind in its `kind` field by its
// record class's suffix ("CustomTurn", "Story"), and this table gives the reader of each. A kind's
// reader takes every field of its record; fields left out keep the record's defaults.
#include <memory>
#include <vector>

#include "DataBase/AssetReader.h"
#include "GameEvent/SO_Action.h"
#include "GameEvent/SO_Condition.h"

namespace Marovane::Runtime::GameEvent {

struct ActionKind {
    const char* kind;
    std::shared_ptr<SO_Action> (*read)(AssetReader&);
};
struct ConditionKind {
    const char* kind;
    std::shared_ptr<SO_Condition> (*read)(AssetReader&);
};

const std::vector<ActionKind>& ActionKinds();
const std::vector<ConditionKind>& ConditionKinds();

}  // namespace Marovane::Runtime::GameEvent
