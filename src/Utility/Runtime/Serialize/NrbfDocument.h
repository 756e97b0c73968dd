#pragma once
// The object graph of one MS-NRBF stream (the .NET binary serializer's format), as our reader builds
// it and our writer consumes it. It knows nothing of the game's records: classes are layouts with
// member names and member types, objects are nodes, member and element values are small tagged values.
// All values of the graph live in one flat pool; a node owns the slots [first, first + count).
#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel::Utility::Nrbf {

// The stream's own enumerations (their numbers are the format's).
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// The declared type of a member or of an array's elements.
struct MemberType {
    BinaryType binary = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class: the library's name

    bool operator==(const MemberType&) const = default;
};

struct ClassLayout {
    std::string name;
    std::string library;  // empty for the runtime's own classes
    std::vector<std::string> memberNames;
    // Empty when the stream gave no member types; every value is then a record of its own.
    std::vector<MemberType> memberTypes;
};

struct Value {
    enum class Kind : uint8_t { Null, Primitive, Node, Ref };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;  // Primitive
    int64_t bits = 0;  // Primitive: the value (a float's bits); Node: the node index; Ref: the object id

    static Value Null() { return {}; }
    static Value Int32(int32_t v) { return {Kind::Primitive, PrimitiveType::Int32, v}; }
    static Value Boolean(bool v) { return {Kind::Primitive, PrimitiveType::Boolean, v ? 1 : 0}; }
    static Value OfNode(int32_t node) { return {Kind::Node, PrimitiveType::None, node}; }
};

struct Node {
    enum class Kind : uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    bool valueType = false;  // written inline (a structure or an enumeration value)
    int32_t layout = -1;     // Class: index into Document::layouts
    int32_t element = -1;    // Array: index into Document::elementTypes
    uint32_t first = 0;      // Class and Array: the slots of the members or elements
    uint32_t count = 0;
    std::string text;  // String
};

struct Document {
    std::vector<ClassLayout> layouts;
    std::vector<MemberType> elementTypes;
    std::vector<Node> nodes;
    std::vector<Value> values;
    Value root;
};

}  // namespace Ostrel::Utility::Nrbf
