#pragma once
// The enumerations the save records carry. Their numbers are what the save files store; a value
// that is no member of the enumeration passes through a record unchanged.
#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Gender.h"
#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_RobotActionType.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Enum/EM_Skill.h"
