#pragma once
// How C++ types reach the MS-NRBF graph.
//  - 32-bit integers and booleans are primitives, std::string a string (empty written as "").
//  - An enumeration E names its class through NrbfEnum<E>::Class(); it is a value type with value__.
//  - std::vector<T> is the runtime's generic list of T.
//  - A record T specialises NrbfCodec with Class(), Write, Read and Accepts (the classes its streams
//    may hold). Structures are written inline, other records as referenced objects.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Utility/Runtime/Serialize/NrbfReader.h"
#include "Utility/Runtime/Serialize/NrbfSchema.h"
#include "Utility/Runtime/Serialize/NrbfWriter.h"

namespace Ostrel::Utility {

template <class T>
struct NrbfCodec;

template <class E>
struct NrbfEnum;

namespace Nrbf {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
const ClassSchema& ClassOf() {
    if constexpr (std::is_enum_v<T>)
        return NrbfEnum<T>::Class();
    else
        return NrbfCodec<T>::Class();
}

template <class T>
const ClassSchema& ListClassOf() {
    static const ClassSchema list = ListSchema(ClassOf<T>());
    return list;
}

template <class T>
MemberType MemberOf() {
    if constexpr (std::is_same_v<T, int32_t>)
        return Int32Member();
    else if constexpr (std::is_same_v<T, bool>)
        return BooleanMember();
    else if constexpr (std::is_same_v<T, std::string>)
        return StringMember();
    else if constexpr (IsVector<T>::value)
        return SystemClassMember(ListClassOf<typename T::value_type>());
    else
        return ClassMember(ClassOf<T>());
}

template <class T>
Value WriteValue(Builder& b, const T& v) {
    if constexpr (std::is_same_v<T, int32_t>)
        return Value::Int32(v);
    else if constexpr (std::is_same_v<T, bool>)
        return Value::Boolean(v);
    else if constexpr (std::is_same_v<T, std::string>)
        return b.String(v);
    else if constexpr (std::is_enum_v<T>)
        return b.Enum(ClassOf<T>(), static_cast<int32_t>(v));
    else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        return b.List(ListClassOf<E>(), ClassOf<E>(), v,
                      [](Builder& bb, const E& e) { return WriteValue(bb, e); });
    } else
        return NrbfCodec<T>::Write(b, v);
}

template <class T>
T ReadValue(Decoder& d, const Value& v) {
    if constexpr (std::is_same_v<T, int32_t>)
        return d.Int32(v);
    else if constexpr (std::is_same_v<T, bool>)
        return d.Boolean(v);
    else if constexpr (std::is_same_v<T, std::string>)
        return d.String(v);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(d.Enum(v, ClassOf<T>()));
    else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        T out;
        d.List(v, ListClassOf<E>(), ClassOf<E>(),
               [&out](Decoder& dd, const Value& e) { out.push_back(ReadValue<E>(dd, e)); });
        return out;
    } else
        return NrbfCodec<T>::Read(d, v);
}

}  // namespace Nrbf

// The stream of one record as its root object.
template <class T>
std::string EncodeNrbf(const T& record) {
    Nrbf::Builder b;
    Nrbf::Value root = NrbfCodec<T>::Write(b, record);
    return Nrbf::Write(b.Finish(root));
}

// The root record of a stream; nullopt when the root is null. Throws SerializeError.
template <class T>
std::optional<T> DecodeNrbf(std::string_view bytes) {
    Nrbf::Document doc = Nrbf::Read(bytes, [](const std::string& c) { return NrbfCodec<T>::Accepts(c); });
    if (doc.root.kind == Nrbf::Value::Kind::Null) return std::nullopt;
    Nrbf::Decoder d(doc);
    return NrbfCodec<T>::Read(d, doc.root);
}

}  // namespace Ostrel::Utility
