#pragma once
// How a type reaches JSON text, in the engine serializer's form: one object per record with one member
// per field in declaration order, integers and enumerations as numbers, booleans, strings, lists as
// arrays. A record specialises JsonCodec with:
//   static Json ToJson(const T&);
//   static T FromJson(const Json&);    throws SerializeError on a value of the wrong kind
// Reading is lenient where the engine's serializer is: a missing member keeps the new record's value,
// unknown members are ignored, a null string reads as empty.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Utility/Runtime/Serialize/ReadLimits.h"
#include "Utility/Runtime/Serialize/SerializeError.h"

namespace Ostrel::Utility {

using Json = nlohmann::ordered_json;

template <class T>
struct JsonCodec;

template <>
struct JsonCodec<int32_t> {
    static Json ToJson(int32_t v) { return v; }
    static int32_t FromJson(const Json& j) {
        if (j.is_number_unsigned()) {
            if (j.get<uint64_t>() <= uint64_t(INT32_MAX)) return int32_t(j.get<uint64_t>());
        } else if (j.is_number_integer()) {
            int64_t v = j.get<int64_t>();
            if (v >= INT32_MIN && v <= INT32_MAX) return int32_t(v);
        }
        throw SerializeError("JSON: expected a 32-bit integer, found " +
                             j.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, 40));
    }
};

template <>
struct JsonCodec<bool> {
    static Json ToJson(bool v) { return v; }
    static bool FromJson(const Json& j) {
        if (!j.is_boolean()) throw SerializeError("JSON: expected a boolean");
        return j.get<bool>();
    }
};

template <>
struct JsonCodec<std::string> {
    static Json ToJson(const std::string& v) { return v; }
    static std::string FromJson(const Json& j) {
        if (j.is_null()) return {};
        if (!j.is_string()) throw SerializeError("JSON: expected a string");
        return j.get<std::string>();
    }
};

template <class E>
requires std::is_enum_v<E>
struct JsonCodec<E> {
    static Json ToJson(E v) { return static_cast<int32_t>(v); }
    static E FromJson(const Json& j) { return static_cast<E>(JsonCodec<int32_t>::FromJson(j)); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json ToJson(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(JsonCodec<T>::ToJson(e));
        return a;
    }
    static std::vector<T> FromJson(const Json& j) {
        if (j.is_null()) return {};
        if (!j.is_array()) throw SerializeError("JSON: expected an array");
        std::vector<T> out;
        out.reserve(j.size());
        for (const auto& e : j) out.push_back(JsonCodec<T>::FromJson(e));
        return out;
    }
};

// A record's object, or an error naming the record.
inline const Json& JsonObject(const Json& j, const char* record) {
    if (!j.is_object()) throw SerializeError(std::string("JSON: expected an object for ") + record);
    return j;
}

// Reads member name of an object into out when it is there.
template <class T>
void JsonField(const Json& obj, const char* name, T& out) {
    auto it = obj.find(name);
    if (it != obj.end()) out = JsonCodec<T>::FromJson(*it);
}

// Parses JSON text. The text is first checked against the limits the binary reader has (nesting,
// array length, members of an object, values in all) and refused past them before anything is
// built. Throws SerializeError naming the fault (and, for a limit, its offset).
Json ParseJson(std::string_view text, const ReadLimits& limits = {});
// Compact text (no indentation); non-ASCII characters are written as UTF-8.
std::string DumpJson(const Json& j);

}  // namespace Ostrel::Utility
