#pragma once
// Wrappers that let the JSON form carry what it cannot hold at the top level: a list becomes the
// object {"data":[...]}; a dictionary becomes two parallel lists "keys" and "values" in the table's
// order, and is rebuilt after reading only when both lists have the same length.
#include <optional>
#include <utility>
#include <vector>

#include "Utility/Runtime/OrderedTable.h"
#include "Utility/Runtime/Serialize/JsonCodec.h"

namespace Ostrel::Utility {

template <class... Ts>
class JsonSerialization;

template <class T>
class JsonSerialization<T> {
public:
    JsonSerialization() = default;
    explicit JsonSerialization(std::vector<T> list) : data(std::move(list)) {}
    std::vector<T> ToList() const { return data; }

    std::vector<T> data;
};

template <class K, class V>
class JsonSerialization<K, V> {
public:
    using Table = OrderedTable<K, V>;
    JsonSerialization() = default;
    explicit JsonSerialization(Table table) : data(std::move(table)) {}
    // The rebuilt table; nullopt when none was made or given.
    const std::optional<Table>& ToDictionary() const { return data; }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        if (!data) return;
        for (const auto& [k, v] : *data) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    void OnAfterDeserialize() {
        if (keys.size() != values.size()) return;
        Table t;
        for (size_t i = 0; i < keys.size(); ++i) t.Add(keys[i], values[i]);
        data = std::move(t);
    }

    std::vector<K> keys;
    std::vector<V> values;
    std::optional<Table> data;
};

template <class T>
struct JsonCodec<JsonSerialization<T>> {
    static Json ToJson(const JsonSerialization<T>& w) {
        Json j = Json::object();
        j["data"] = JsonCodec<std::vector<T>>::ToJson(w.data);
        return j;
    }
    static JsonSerialization<T> FromJson(const Json& j) {
        JsonObject(j, "JsonSerialization");
        JsonSerialization<T> w;
        JsonField(j, "data", w.data);
        return w;
    }
};

template <class K, class V>
struct JsonCodec<JsonSerialization<K, V>> {
    static Json ToJson(const JsonSerialization<K, V>& w) {
        JsonSerialization<K, V> copy = w;
        copy.OnBeforeSerialize();
        Json j = Json::object();
        j["keys"] = JsonCodec<std::vector<K>>::ToJson(copy.keys);
        j["values"] = JsonCodec<std::vector<V>>::ToJson(copy.values);
        return j;
    }
    static JsonSerialization<K, V> FromJson(const Json& j) {
        JsonObject(j, "JsonSerialization");
        JsonSerialization<K, V> w;
        JsonField(j, "keys", w.keys);
        JsonField(j, "values", w.values);
        try {
            w.OnAfterDeserialize();
        } catch (const std::invalid_argument& e) {
            throw SerializeError(std::string("JSON: ") + e.what());
        }
        return w;
    }
};

}  // namespace Ostrel::Utility
