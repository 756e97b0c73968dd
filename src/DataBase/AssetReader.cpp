#include "DataBase/AssetReader.h"

#include <cmath>

namespace Marovane::Runtime {

AssetReader::AssetReader(const nlohmann::json& object, std::string file, std::string path, bool strict)
    : object_(object), file_(std::move(file)), path_(std::move(path)), strict_(strict) {
    if (!object_.is_object()) throw ContentError(file_, path_, "expected a JSON object");
}

void AssetReader::Fail(const std::string& field, const std::string& message) const {
    throw ContentError(file_, FieldPath(field), message);
}

bool AssetReader::Has(const char* field) const {
    return object_.contains(field);
}

const nlohmann::json* AssetReader::Take(const char* field) {
    taken_.insert(field);
    auto it = object_.find(field);
    if (it == object_.end() || it->is_null()) {
        if (strict_) Fail(field, "missing");
        return nullptr;
    }
    return &*it;
}

const nlohmann::json* AssetReader::TakeArray(const char* field) {
    const nlohmann::json* v = Take(field);
    if (v && !v->is_array()) Fail(field, "expected a list");
    return v;
}

int AssetReader::IntValue(const nlohmann::json& v, const std::string& path) const {
    if (!v.is_number_integer()) throw ContentError(file_, path, "expected a whole number");
    long long n = v.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) throw ContentError(file_, path, "number out of range");
    return static_cast<int>(n);
}

int AssetReader::Int(const char* field, int fallback) {
    const nlohmann::json* v = Take(field);
    return v ? IntValue(*v, FieldPath(field)) : fallback;
}

float AssetReader::Real(const char* field, float fallback) {
    const nlohmann::json* v = Take(field);
    if (!v) return fallback;
    if (!v->is_number()) Fail(field, "expected a number");
    float f = v->get<float>();
    if (!std::isfinite(f)) Fail(field, "number out of range");
    return f;
}

bool AssetReader::Flag(const char* field, bool fallback) {
    const nlohmann::json* v = Take(field);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(field, "expected true or false");
    return v->get<bool>();
}

std::string AssetReader::Text(const char* field, const std::string& fallback) {
    const nlohmann::json* v = Take(field);
    if (!v) return fallback;
    if (!v->is_string()) Fail(field, "expected a text");
    return v->get<std::string>();
}

// A cell is {"x": …, "y": …} or [x, y].
Vector2Int AssetReader::CellValue(const nlohmann::json& v, const std::string& path) const {
    if (v.is_array()) {
        if (v.size() != 2) throw ContentError(file_, path, "expected a cell [x, y]");
        return Vector2Int{IntValue(v[0], path + "[0]"), IntValue(v[1], path + "[1]")};
    }
    if (!v.is_object()) throw ContentError(file_, path, "expected a cell");
    AssetReader child(v, file_, path, strict_);
    Vector2Int cell{child.Int("x"), child.Int("y")};
    child.Finish();
    return cell;
}

Vector2Int AssetReader::Cell(const char* field) {
    const nlohmann::json* v = Take(field);
    if (!v) return Vector2Int{};
    return CellValue(*v, FieldPath(field));
}

Color AssetReader::RealColor(const char* field) {
    return Object(field, [](AssetReader& r) {
        return Color{r.Real("r"), r.Real("g"), r.Real("b"), r.Real("a", 1.0f)};
    });
}

std::vector<int> AssetReader::IntList(const char* field) {
    std::vector<int> out;
    const nlohmann::json* v = TakeArray(field);
    if (!v) return out;
    for (size_t i = 0; i < v->size(); ++i)
        out.push_back(IntValue((*v)[i], FieldPath(field) + "[" + std::to_string(i) + "]"));
    return out;
}

std::vector<std::string> AssetReader::TextList(const char* field) {
    std::vector<std::string> out;
    const nlohmann::json* v = TakeArray(field);
    if (!v) return out;
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_string())
            throw ContentError(file_, FieldPath(field) + "[" + std::to_string(i) + "]", "expected a text");
        out.push_back((*v)[i].get<std::string>());
    }
    return out;
}

std::vector<Vector2Int> AssetReader::CellList(const char* field) {
    std::vector<Vector2Int> out;
    const nlohmann::json* v = TakeArray(field);
    if (!v) return out;
    for (size_t i = 0; i < v->size(); ++i)
        out.push_back(CellValue((*v)[i], FieldPath(field) + "[" + std::to_string(i) + "]"));
    return out;
}

// Palette colours are written "#RRGGBBAA" (or "#RRGGBB", opaque).
std::vector<Color32> AssetReader::Color32List(const char* field) {
    std::vector<Color32> out;
    const nlohmann::json* v = TakeArray(field);
    if (!v) return out;
    for (size_t i = 0; i < v->size(); ++i) {
        std::string path = FieldPath(field) + "[" + std::to_string(i) + "]";
        const auto& e = (*v)[i];
        std::string s = e.is_string() ? e.get<std::string>() : "";
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            throw ContentError(file_, path, "expected \"#RRGGBBAA\"");
        auto hex = [&](size_t at) {
            int n = 0;
            for (size_t k = at; k < at + 2; ++k) {
                char c = s[k];
                int d = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
                if (d < 0) throw ContentError(file_, path, "expected \"#RRGGBBAA\"");
                n = n * 16 + d;
            }
            return static_cast<uint8_t>(n);
        };
        out.push_back(Color32{hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : uint8_t(255)});
    }
    return out;
}

void AssetReader::Finish() const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (path_.empty() && it.key() == "$labels") continue;
        if (!taken_.count(it.key())) throw ContentError(file_, FieldPath(it.key()), "unknown field");
    }
}

}  // namespace Marovane::Runtime
