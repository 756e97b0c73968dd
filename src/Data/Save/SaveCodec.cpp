// Each record's field list below is the one source of its binary class layout, its binary writer and
// reader, and its JSON writer and reader, so the four can never disagree on names or order.
#include "Data/Save/SaveCodec.h"

#include <unordered_set>

namespace Ostrel::Utility {

using namespace Marovane::Runtime;

// Supplies the body of the Class() that the header only declares, so the enumerations listed here
// and there must match or the link fails. The stringised argument is joined to the prefix, so
// EM_Item is stored as "Marovane.Runtime.EM_Item"; renaming the C++ type therefore changes the
// name written to files, and the old name is no longer recognised. The schema is a function-local
// static: it is built on the first call, whichever translation unit makes it, and later calls
// return the same object, so its address can be kept.
#define OSTREL_SAVE_ENUM(E)                                                                    \
    const Nrbf::ClassSchema& NrbfEnum<E>::Class() {                                            \
        static const Nrbf::ClassSchema s = Nrbf::EnumSchema("Marovane.Runtime." #E, kLibrary); \
        return s;                                                                              \
    }
// The bare names resolve through the using directive above, while the specialisations themselves
// have to be defined in a namespace enclosing NrbfEnum, which is why this block sits in
// Ostrel::Utility. An enumeration that becomes part of a saved record needs an entry in three
// places: the declaration list in the header, this list, and the set inside IsRecordClass.
// Forgetting the last still compiles and links, but the class name is then reported as not
// allowed.
OSTREL_SAVE_ENUM(EM_Role)
OSTREL_SAVE_ENUM(EM_Gender)
OSTREL_SAVE_ENUM(EM_Faction)
OSTREL_SAVE_ENUM(EM_Item)
OSTREL_SAVE_ENUM(EM_Skill)
OSTREL_SAVE_ENUM(EM_RobotActionType)
#undef OSTREL_SAVE_ENUM

#define OSTREL_FIELD_SCHEMA(name) {#name, Nrbf::MemberOf<decltype(Rec::name)>()},
#define OSTREL_FIELD_WRITE(name)                      \
    {                                                 \
        Nrbf::Value v_ = Nrbf::WriteValue(b, r.name); \
        b.Set(n, i++, v_);                            \
    }
#define OSTREL_FIELD_READ(name) r.name = Nrbf::ReadValue<decltype(r.name)>(d, d.Field(o, i++));
#define OSTREL_FIELD_TO_JSON(name) j[#name] = JsonCodec<decltype(r.name)>::ToJson(r.name);
#define OSTREL_FIELD_FROM_JSON(name) JsonField(j, #name, r.name);

// A null nested record (possible only for reference types) reads as a new record.
#define OSTREL_DEFINE_RECORD(T, VALUE_TYPE, FIELDS)                                       \
    const Nrbf::ClassSchema& NrbfCodec<T>::Class() {                                      \
        using Rec = T;                                                                    \
        static const Nrbf::ClassSchema s{                                                 \
            "Marovane.Runtime." #T, kLibrary, VALUE_TYPE, {FIELDS(OSTREL_FIELD_SCHEMA)}}; \
        return s;                                                                         \
    }                                                                                     \
    Nrbf::Value NrbfCodec<T>::Write(Nrbf::Builder& b, const T& r) {                       \
        int32_t n = b.NewObject(Class());                                                 \
        size_t i = 0;                                                                     \
        FIELDS(OSTREL_FIELD_WRITE)                                                        \
        return Nrbf::Value::OfNode(n);                                                    \
    }                                                                                     \
    T NrbfCodec<T>::Read(Nrbf::Decoder& d, const Nrbf::Value& v) {                        \
        T r;                                                                              \
        if (!(VALUE_TYPE) && d.IsNull(v)) return r;                                       \
        auto o = d.Get(v, Class());                                                       \
        size_t i = 0;                                                                     \
        FIELDS(OSTREL_FIELD_READ)                                                         \
        return r;                                                                         \
    }                                                                                     \
    bool NrbfCodec<T>::Accepts(const std::string& className) {                            \
        return IsRecordClass(className);                                                  \
    }                                                                                     \
    Json JsonCodec<T>::ToJson(const T& r) {                                               \
        Json j = Json::object();                                                          \
        FIELDS(OSTREL_FIELD_TO_JSON)                                                      \
        return j;                                                                         \
    }                                                                                     \
    T JsonCodec<T>::FromJson(const Json& j) {                                             \
        JsonObject(j, #T);                                                                \
        T r;                                                                              \
        FIELDS(OSTREL_FIELD_FROM_JSON)                                                    \
        return r;                                                                         \
    }

#define SAVE_VECTOR2INT_FIELDS(F) F(x) F(y)
OSTREL_DEFINE_RECORD(SaveVector2Int, true, SAVE_VECTOR2INT_FIELDS)

#define SEED_INFO_FIELDS(F)                                                                               \
    F(生命种子使用情况)                                                                                   \
    F(行动力种子使用情况) F(力量种子使用情况) F(魔力种子使用情况) F(技巧种子使用情况) F(敏捷种子使用情况) \
        F(幸运种子使用情况) F(物理抗性种子使用情况) F(魔法抗性种子使用情况)
OSTREL_DEFINE_RECORD(SeedInfo, false, SEED_INFO_FIELDS)

#define SAVE_ITEM_FIELDS(F) F(durability) F(databaseID)
OSTREL_DEFINE_RECORD(SaveItem, false, SAVE_ITEM_FIELDS)

#define SAVE_REWARD_FIELDS(F) F(id) F(count)
OSTREL_DEFINE_RECORD(SaveReward, false, SAVE_REWARD_FIELDS)

#define SAVE_ROLE_FIELDS(F)                                                                               \
    F(databaseID)                                                                                         \
    F(gender) F(roleName) F(age) F(hp) F(level) F(exp) F(isActive) F(isDead) F(isAwakened) F(isSoldier)   \
        F(soldierSign) F(hadChanged) F(faction) F(cellPos) F(hadBeStealCount) F(seedInfo) F(package)      \
            F(drops) F(learnedSkills) F(isGoMap) F(tempRole) F(isBoss) F(mainRobotActionType)             \
                F(subRobotActionType) F(lockTarget) F(autoChangeMode) F(healerDistance) F(onlyMoveTarget) \
                    F(onlyMoveAutoDuel)
OSTREL_DEFINE_RECORD(SaveRole, false, SAVE_ROLE_FIELDS)

#define SAVE_FIELDS(F)                                                                                    \
    F(version)                                                                                            \
    F(levelID) F(turnID) F(date) F(saveBook) F(money) F(ellieAwakened) F(winDistribute) F(loseDistribute) \
        F(roles) F(wareHouse) F(levelEvents)
OSTREL_DEFINE_RECORD(Save, false, SAVE_FIELDS)

#define SETTING_FIELDS(F)                                                                           \
    F(音乐音量)                                                                                     \
    F(音效音量) F(游戏帧率) F(角色血条) F(高速移动) F(快捷结束) F(等级排序) F(出击分组) F(结束确认) \
        F(自动结束) F(自动聚焦) F(关卡剧情) F(新手教程)
OSTREL_DEFINE_RECORD(Setting, false, SETTING_FIELDS)

}  // namespace Ostrel::Utility

namespace Marovane::Runtime {

// Every record's Accepts forwards here, so the answer does not depend on which record asks: the
// codec of SaveItem also accepts "Marovane.Runtime.Save". A true result means only that the name
// belongs to the save and settings format, not that the object has the type expected at that spot;
// Read asks for that separately by passing its own Class() to the decoder. The function lives in
// Marovane::Runtime, where the header declares it, and the macros above reach it through their
// using directive.
bool IsRecordClass(const std::string& name) {
    using namespace Ostrel::Utility::Nrbf;
    // The set is filled once, on the first call, by a lambda invoked on the spot; the language
    // guarantees that concurrent first calls wait for it. Afterwards it is only read. Since each
    // Class() also builds its schema on first use, nothing here depends on the order in which
    // globals are initialised.
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> s;
        // The names are taken from the schemas rather than typed again, so they follow the ones
        // the writer uses. The entries cover six enumerations, seven records and five lists. A
        // list has a class name of its own, apart from its element's: a new vector field of
        // another element type needs a ListClassOf entry even when the element is already here.
        // Without it, files holding that list would carry a name this set does not know.
        for (const ClassSchema* c :
             {&ClassOf<EM_Role>(), &ClassOf<EM_Gender>(), &ClassOf<EM_Faction>(), &ClassOf<EM_Item>(),
              &ClassOf<EM_Skill>(), &ClassOf<EM_RobotActionType>(), &ClassOf<SaveVector2Int>(),
              &ClassOf<SeedInfo>(), &ClassOf<SaveItem>(), &ClassOf<SaveReward>(), &ClassOf<SaveRole>(),
              &ClassOf<Save>(), &ClassOf<Setting>(), &ListClassOf<SaveRole>(), &ListClassOf<SaveItem>(),
              &ListClassOf<SaveReward>(), &ListClassOf<SaveVector2Int>(), &ListClassOf<EM_Skill>()})
            s.insert(c->name);
        return s;
    }();
    // The whole name must match, case included; an empty or unknown one gives false.
    return names.count(name) != 0;
}

}  // namespace Marovane::Runtime
