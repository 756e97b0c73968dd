#pragma once
// One record per file in the save folder as JSON text: UTF-8 with a byte-order mark, compact, one
// member per field in declaration order. Reading accepts the text with or without the mark; an empty
// or missing file reads as nothing (nullopt) and is not created. Writes replace the file atomically.
// Errors: damaged text, or text past the limits both readers share (ReadLimits), throws
// SerializeError; so does anything at the name that is not a regular file. A failed write throws
// std::runtime_error.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Utility/Runtime/OrderedTable.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"
#include "Utility/Runtime/Serialize/JsonCodec.h"
#include "Utility/Runtime/Serialize/JsonSerialization.h"
#include "Utility/Runtime/Serialize/SavePathHelper.h"

namespace Ostrel::Utility {

class JsonHelper {
public:
    static constexpr const char* PREFIX = "{\"data\":";
    static constexpr const char* SUFFIX = "}";
    static constexpr const char* BOM = "\xEF\xBB\xBF";

    static JsonHelper& Instance();

    template <class T>
    void Save(const std::string& file, const T& obj) {
        if (!SavePathHelper::Instance().SetSaveFilePath(file)) return;
        BinaryHelper::WriteBytes(SavePathHelper::Instance().SaveFilePath(), BOM + ToText(obj));
    }
    template <class T>
    std::optional<T> Load(const std::string& file) {
        std::string text;
        if (!ReadText(file, text)) return std::nullopt;
        return FromText<T>(text);
    }

    template <class T>
    void SaveList(const std::string& file, const std::vector<T>& list) {
        Save(file, JsonSerialization<T>(list));
    }
    template <class T>
    std::optional<std::vector<T>> LoadList(const std::string& file) {
        auto w = Load<JsonSerialization<T>>(file);
        if (!w) return std::nullopt;
        return w->ToList();
    }

    template <class K, class V>
    void SaveDictionary(const std::string& file, const OrderedTable<K, V>& table) {
        Save(file, JsonSerialization<K, V>(table));
    }
    template <class K, class V>
    std::optional<OrderedTable<K, V>> LoadDictionary(const std::string& file) {
        auto w = Load<JsonSerialization<K, V>>(file);
        if (!w) return std::nullopt;
        return w->ToDictionary();
    }

    bool Exists(const std::string& file) const { return BinaryHelper::FileExists(file); }
    void Delete(const std::string& file) { BinaryHelper::DeleteFile(file); }

    // Lets a top-level JSON array be read as the data list of a one-argument JsonSerialization.
    static std::string GetCanDeserializeJson(const std::string& json) { return PREFIX + json + SUFFIX; }

    // The text of a record, without the byte-order mark.
    template <class T>
    static std::string ToText(const T& obj) {
        return DumpJson(JsonCodec<T>::ToJson(obj));
    }
    // The record of a text (a leading byte-order mark is dropped); nullopt for an empty text.
    template <class T>
    static std::optional<T> FromText(std::string_view text) {
        if (text.substr(0, 3) == BOM) text.remove_prefix(3);
        if (text.empty()) return std::nullopt;
        return JsonCodec<T>::FromJson(ParseJson(text));
    }

private:
    // The file's text; false when the name is empty or the file is missing.
    static bool ReadText(const std::string& file, std::string& text);
};

}  // namespace Ostrel::Utility
