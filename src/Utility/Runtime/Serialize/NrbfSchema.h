#pragma once
// The bridge between plain records and the MS-NRBF object graph. A record declares its class once as a
// ClassSchema (full name, library, fields in declaration order with their member types); its writer
// fills a Builder and its reader asks a Decoder, field by field in the same order. The Decoder checks
// every class name, member type and value kind against the schema, and bounds the work of reading a
// graph whose objects are shared, so a stream cannot make it build more than the stream holds.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Utility/Runtime/Serialize/NrbfDocument.h"
#include "Utility/Runtime/Serialize/SerializeError.h"

namespace Ostrel::Utility::Nrbf {

struct Field {
    std::string name;
    MemberType type;
};

struct ClassSchema {
    std::string name;
    std::string library;     // empty: one of the runtime's own classes
    bool valueType = false;  // a structure or an enumeration: written inline
    std::vector<Field> fields;
};

MemberType Int32Member();
MemberType BooleanMember();
MemberType StringMember();
MemberType ClassMember(const ClassSchema& c);        // a class of a library (records, enumerations)
MemberType SystemClassMember(const ClassSchema& c);  // a class of the runtime (the generic list)

// An enumeration: a value type with the one member value__.
ClassSchema EnumSchema(std::string name, std::string library);
// The runtime's generic list of elements of one class: _items (an array of the element class whose
// length is the capacity), _size and _version.
ClassSchema ListSchema(const ClassSchema& element);

class Builder {
public:
    Builder();
    // A new object of the class, its fields all null until set.
    int32_t NewObject(const ClassSchema& c);
    void Set(int32_t node, size_t field, Value v) { doc_.values[doc_.nodes[node].first + field] = v; }
    // A string node; equal strings share one node, so the stream writes the later ones as references.
    Value String(const std::string& s);
    Value Enum(const ClassSchema& c, int32_t v);

    // write(builder, item) returns the element's value (an object of the element class).
    template <class T, class F>
    Value List(const ClassSchema& list, const ClassSchema& element, const std::vector<T>& items, F&& write) {
        int32_t array = NewArray(element, items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            Value v = write(*this, items[i]);
            doc_.values[doc_.nodes[array].first + i] = v;
        }
        int32_t node = NewObject(list);
        Set(node, 0, Value::OfNode(array));
        Set(node, 1, Value::Int32(int32_t(items.size())));
        Set(node, 2, Value::Int32(int32_t(items.size())));
        return Value::OfNode(node);
    }

    // Takes the graph with the given root.
    Document Finish(Value root);

private:
    int32_t Layout(const ClassSchema& c);
    int32_t NewArray(const ClassSchema& element, size_t count);

    Document doc_;
    std::unordered_map<const ClassSchema*, int32_t> layouts_;
    std::unordered_map<const ClassSchema*, int32_t> elementTypes_;
    std::unordered_map<std::string, int32_t> strings_;
};

class Decoder {
public:
    explicit Decoder(const Document& doc);

    struct Object {
        int32_t node;
        const std::vector<uint32_t>* members;  // stream member index per schema field
    };

    bool IsNull(const Value& v) const { return v.kind == Value::Kind::Null; }
    // The value as an object of the class; throws when it is anything else.
    Object Get(const Value& v, const ClassSchema& c);
    const Value& Field(const Object& o, size_t field) const {
        return doc_.values[doc_.nodes[o.node].first + (*o.members)[field]];
    }
    int32_t Int32(const Value& v) const;
    bool Boolean(const Value& v) const;
    // A null string reads as empty.
    std::string String(const Value& v);
    int32_t Enum(const Value& v, const ClassSchema& c);
    int32_t Int32(const Object& o, size_t field) const { return Int32(Field(o, field)); }
    bool Boolean(const Object& o, size_t field) const { return Boolean(Field(o, field)); }
    std::string String(const Object& o, size_t field) { return String(Field(o, field)); }

    // read(decoder, value) is called for the first _size elements; a null list has none.
    template <class F>
    void List(const Value& v, const ClassSchema& list, const ClassSchema& element, F&& read) {
        if (IsNull(v)) return;
        Object o = Get(v, list);
        int32_t size = Int32(o, 1);
        const Value& items = Field(o, 0);
        if (IsNull(items)) {
            if (size != 0) Fail("list of '" + element.name + "' without items");
            return;
        }
        const Node& array = ArrayOf(items, element);
        if (size < 0 || uint32_t(size) > array.count)
            Fail("list of '" + element.name + "' size out of range");
        for (int32_t i = 0; i < size; ++i) {
            const Value& e = doc_.values[array.first + i];
            if (IsNull(e)) Fail("null entry in a list of '" + element.name + "'");
            read(*this, e);
        }
    }

    [[noreturn]] static void Fail(const std::string& what) { throw SerializeError("MS-NRBF: " + what); }

private:
    const Node& ArrayOf(const Value& v, const ClassSchema& element);
    void Visit();

    const Document& doc_;
    std::vector<std::vector<uint32_t>> members_;  // per layout, filled on first use
    std::vector<const ClassSchema*> schemaOf_;    // the schema each layout was checked against
    uint64_t visits_ = 0, maxVisits_;
    uint64_t stringBytes_ = 0, maxStringBytes_ = 0;
};

}  // namespace Ostrel::Utility::Nrbf
