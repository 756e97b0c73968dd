#pragma once
// The binary (MS-NRBF) and JSON forms of the save and settings records. Include this where a record
// goes through BinaryHelper or JsonHelper.
//
// Binary form: every class is "Marovane.Runtime.<name>" in the library kLibrary; members are the
// record's fields under their own names, in declaration order; enumerations are value types with the
// one member value__; SaveVector2Int is a structure written inline; the lists are the runtime's generic
// list. JSON form: one object per record, members in the same order, enumerations as numbers.
#include <string>

#include "Data/Save/Save.h"
#include "Data/Save/SaveEnums.h"
#include "Data/Save/SaveItem.h"
#include "Data/Save/SaveReward.h"
#include "Data/Save/SaveRole.h"
#include "Data/Save/SaveVector2Int.h"
#include "Data/Role/SeedInfo.h"
#include "Data/Save/Setting.h"
#include "Utility/Runtime/Serialize/JsonCodec.h"
#include "Utility/Runtime/Serialize/NrbfCodec.h"

namespace Marovane::Runtime {

inline constexpr const char* kLibrary =
    "Marovane.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Whether a class record of this name may appear in a save or settings file.
bool IsRecordClass(const std::string& name);

}  // namespace Marovane::Runtime

namespace Ostrel::Utility {

#define OSTREL_SAVE_ENUM(E)                      \
    template <>                                  \
    struct NrbfEnum<Marovane::Runtime::E> {      \
        static const Nrbf::ClassSchema& Class(); \
    };
OSTREL_SAVE_ENUM(EM_Role)
OSTREL_SAVE_ENUM(EM_Gender)
OSTREL_SAVE_ENUM(EM_Faction)
OSTREL_SAVE_ENUM(EM_Item)
OSTREL_SAVE_ENUM(EM_Skill)
OSTREL_SAVE_ENUM(EM_RobotActionType)
#undef OSTREL_SAVE_ENUM

#define OSTREL_SAVE_RECORD(T)                                                      \
    template <>                                                                    \
    struct NrbfCodec<Marovane::Runtime::T> {                                       \
        static const Nrbf::ClassSchema& Class();                                   \
        static Nrbf::Value Write(Nrbf::Builder& b, const Marovane::Runtime::T& r); \
        static Marovane::Runtime::T Read(Nrbf::Decoder& d, const Nrbf::Value& v);  \
        static bool Accepts(const std::string& className);                         \
    };                                                                             \
    template <>                                                                    \
    struct JsonCodec<Marovane::Runtime::T> {                                       \
        static Json ToJson(const Marovane::Runtime::T& r);                         \
        static Marovane::Runtime::T FromJson(const Json& j);                       \
    };
OSTREL_SAVE_RECORD(SaveVector2Int)
OSTREL_SAVE_RECORD(SeedInfo)
OSTREL_SAVE_RECORD(SaveItem)
OSTREL_SAVE_RECORD(SaveReward)
OSTREL_SAVE_RECORD(SaveRole)
OSTREL_SAVE_RECORD(Save)
OSTREL_SAVE_RECORD(Setting)
#undef OSTREL_SAVE_RECORD

}  // namespace Ostrel::Utility
