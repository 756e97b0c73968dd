#pragma once
// Reads one JSON object of a data asset into a class's fields. Every read names its field, so a wrong
// type, an out-of-range enumeration value or (in strict mode) a missing field throws a ContentError
// naming the file and the field path ("newRoles[2].positions[0].x"). Finish() refuses fields that no
// read consumed, which catches misspelt field names in authored content.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Data/Color.h"
#include "Data/Enum/EnumInfo.h"
#include "Data/Vector2Int.h"
#include "DataBase/ContentError.h"

namespace Marovane::Runtime {

class AssetReader {
public:
    // strict: every field read must be present (the configuration has no defaults in the program).
    AssetReader(const nlohmann::json& object, std::string file, std::string path = "", bool strict = false);

    const std::string& File() const { return file_; }
    std::string FieldPath(const std::string& field) const {
        return path_.empty() ? field : path_ + "." + field;
    }
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const;

    bool Has(const char* field) const;
    int Int(const char* field, int fallback = 0);
    float Real(const char* field, float fallback = 0);
    bool Flag(const char* field, bool fallback = false);
    std::string Text(const char* field, const std::string& fallback = "");
    Vector2Int Cell(const char* field);
    Color RealColor(const char* field);
    std::vector<int> IntList(const char* field);
    std::vector<std::string> TextList(const char* field);
    std::vector<Vector2Int> CellList(const char* field);
    std::vector<Color32> Color32List(const char* field);

    template <class E>
    E Enum(const char* field, E fallback = E{}) {
        const nlohmann::json* v = Take(field);
        return v ? EnumAt<E>(*v, [&] { return FieldPath(field); }) : fallback;
    }
    template <class E>
    std::vector<E> EnumList(const char* field) {
        std::vector<E> out;
        const nlohmann::json* v = TakeArray(field);
        if (!v) return out;
        out.reserve(v->size());
        for (size_t i = 0; i < v->size(); ++i)
            out.push_back(EnumAt<E>((*v)[i], [&] { return ElementPath(field, i); }));
        return out;
    }
    // A nested object; parse(reader) reads its fields. A missing nested object reads as an empty one.
    template <class F>
    auto Object(const char* field, F parse) {
        static const nlohmann::json empty = nlohmann::json::object();
        const nlohmann::json* v = Take(field);
        if (v && !v->is_object()) Fail(field, "expected an object");
        AssetReader child(v ? *v : empty, file_, FieldPath(field), strict_ && v);
        auto result = parse(child);
        child.Finish();
        return result;
    }
    template <class F>
    auto ObjectList(const char* field, F parse) {
        std::vector<decltype(parse(std::declval<AssetReader&>()))> out;
        const nlohmann::json* v = TakeArray(field);
        if (!v) return out;
        out.reserve(v->size());
        for (size_t i = 0; i < v->size(); ++i) {
            std::string path = ElementPath(field, i);
            if (!(*v)[i].is_object()) throw ContentError(file_, path, "expected an object");
            AssetReader child((*v)[i], file_, std::move(path), false);
            out.push_back(parse(child));
            child.Finish();
        }
        return out;
    }

    // Refuses any field of the object that no read took (the asset's own "$labels" excepted).
    void Finish() const;

    // An enumeration given by its member name or by its number; anything else is an error.
    template <class E>
    E EnumValue(const nlohmann::json& v, const std::string& path) const {
        return EnumAt<E>(v, [&] { return path; });
    }

private:
    // The readers of one value; `path()` names it, made only for a message.
    template <class E, class Path>
    E EnumAt(const nlohmann::json& v, const Path& path) const {
        if (v.is_string()) {
            const std::string& name = v.get_ref<const std::string&>();
            auto e = EnumParse<E>(name);
            if (!e) throw ContentError(file_, path(), "\"" + name + "\" is no member of " + EnumInfo<E>::typeName);
            return *e;
        }
        if (v.is_number_integer()) {
            long long n = v.get<long long>();
            if (n < INT32_MIN || n > INT32_MAX || !EnumIsDefined<E>(static_cast<int>(n)))
                throw ContentError(file_, path(), std::to_string(n) + " is no member of " + EnumInfo<E>::typeName);
            return static_cast<E>(n);
        }
        throw ContentError(file_, path(), std::string("expected a member of ") + EnumInfo<E>::typeName);
    }
    template <class Path>
    int IntAt(const nlohmann::json& v, const Path& path) const {
        if (!v.is_number_integer()) throw ContentError(file_, path(), "expected a whole number");
        long long n = v.get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) throw ContentError(file_, path(), "number out of range");
        return static_cast<int>(n);
    }
    std::string ElementPath(const char* field, size_t i) const {
        return FieldPath(field) + "[" + std::to_string(i) + "]";
    }
    const nlohmann::json* Take(const char* field);
    const nlohmann::json* TakeArray(const char* field);
    Vector2Int CellValue(const nlohmann::json& v, const std::string& path) const;

    const nlohmann::json& object_;
    std::string file_;
    std::string path_;
    bool strict_;
    // The values of the fields read (in the object, so a field counts once whatever its spelling).
    std::vector<const nlohmann::json*> taken_;
};

}  // namespace Marovane::Runtime
