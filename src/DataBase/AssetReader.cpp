/*
 * Turns the fields of one JSON object into typed values and remembers which fields were used. The
 * typed readers fetch their value through Take or TakeArray, check its JSON type and convert it,
 * throwing a ContentError with the file and field path on a mismatch. Nested objects and cells get
 * a child reader whose path extends the parent's. Finish belongs after the last read, because it
 * reports whatever is not in taken_ by then.
 */
#include "DataBase/AssetReader.h"

#include <algorithm>
#include <cmath>

namespace Marovane::Runtime {

// The JSON object is held by reference and taken_ stores addresses inside it, so the caller must
// keep the object alive and unmodified while the reader is in use.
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

// A field is recorded before its null test, so one authored as null counts as used for Finish yet
// reads like an absent one: the caller's fallback, or the "missing" error in strict mode.
const nlohmann::json* AssetReader::Take(const char* field) {
    auto it = object_.find(field);
    if (it == object_.end()) {
        if (strict_) Fail(field, "missing");
        return nullptr;
    }
    taken_.push_back(&*it);
    if (it->is_null()) {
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

int AssetReader::Int(const char* field, int fallback) {
    const nlohmann::json* v = Take(field);
    return v ? IntAt(*v, [&] { return FieldPath(field); }) : fallback;
}

float AssetReader::Real(const char* field, float fallback) {
    const nlohmann::json* v = Take(field);
    if (!v) return fallback;
    if (!v->is_number()) Fail(field, "expected a number");
    float f = v->get<float>();
    // 1e39 is a valid JSON number but lies beyond the largest float, about 3.4e38; it arrives as
    // infinity and is stopped here.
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
    return v->get_ref<const std::string&>();
}

// A cell is {"x": …, "y": …} or [x, y].
Vector2Int AssetReader::CellValue(const nlohmann::json& v, const std::string& path) const {
    if (v.is_array()) {
        if (v.size() != 2) throw ContentError(file_, path, "expected a cell [x, y]");
        return Vector2Int{IntAt(v[0], [&] { return path + "[0]"; }), IntAt(v[1], [&] { return path + "[1]"; })};
    }
    if (!v.is_object()) throw ContentError(file_, path, "expected a cell");
    // The child inherits strict_, so {"x": 3} reads as (3, 0) in a lenient asset and fails at y in
    // a strict one.
    AssetReader child(v, file_, path, strict_);
    Vector2Int cell{child.Int("x"), child.Int("y")};
    child.Finish();
    return cell;
}

Vector2Int AssetReader::Cell(const char* field) {
    const nlohmann::json* v = Take(field);
    // A caller that must tell an absent cell from (0, 0), or keep its own default, asks Has first.
    if (!v) return Vector2Int{};
    return CellValue(*v, FieldPath(field));
}

Color AssetReader::RealColor(const char* field) {
    // In a lenient asset an absent colour is parsed from Object's empty object and comes out as
    // opaque black, (0, 0, 0, 1).
    return Object(field, [](AssetReader& r) {
        return Color{r.Real("r"), r.Real("g"), r.Real("b"), r.Real("a", 1.0f)};
    });
}

std::vector<int> AssetReader::IntList(const char* field) {
    std::vector<int> out;
    const nlohmann::json* v = TakeArray(field);
    if (!v) return out;
    out.reserve(v->size());
    for (size_t i = 0; i < v->size(); ++i) out.push_back(IntAt((*v)[i], [&] { return ElementPath(field, i); }));
    return out;
}

std::vector<std::string> AssetReader::TextList(const char* field) {
    std::vector<std::string> out;
    const nlohmann::json* v = TakeArray(field);
    if (!v) return out;
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_string()) throw ContentError(file_, ElementPath(field, i), "expected a text");
        out.push_back((*v)[i].get_ref<const std::string&>());
    }
    return out;
}

std::vector<Vector2Int> AssetReader::CellList(const char* field) {
    std::vector<Vector2Int> out;
    const nlohmann::json* v = TakeArray(field);
    if (!v) return out;
    out.reserve(v->size());
    for (size_t i = 0; i < v->size(); ++i) {
        const nlohmann::json& e = (*v)[i];
        // The plain [x, y] form is read without naming the element unless it is wrong.
        if (e.is_array() && e.size() == 2 && e[0].is_number_integer() && e[1].is_number_integer()) {
            const long long x = e[0].get<long long>(), y = e[1].get<long long>();
            // An element such as [3000000000, 0] passes the integer test but fails this one, and
            // so reaches CellValue below, which throws with the element's path.
            if (x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX) {
                out.push_back(Vector2Int{int(x), int(y)});
                continue;
            }
        }
        out.push_back(CellValue(e, ElementPath(field, i)));
    }
    return out;
}

// Palette colours are written "#RRGGBBAA" (or "#RRGGBB", opaque).
std::vector<Color32> AssetReader::Color32List(const char* field) {
    std::vector<Color32> out;
    const nlohmann::json* v = TakeArray(field);
    if (!v) return out;
    out.reserve(v->size());
    static const std::string none;
    for (size_t i = 0; i < v->size(); ++i) {
        const auto& e = (*v)[i];
        // An entry that is no string is viewed as the empty none, so the length test below rejects
        // it with the same message as a badly formed colour.
        const std::string& s = e.is_string() ? e.get_ref<const std::string&>() : none;
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            throw ContentError(file_, ElementPath(field, i), "expected \"#RRGGBBAA\"");
        // Reads the two digits at s[at] and s[at + 1]. For "#FF8000", hex(3) gives 8 * 16 + 0 =
        // 128; two digits reach at most 255, so the cast loses nothing.
        auto hex = [&](size_t at) {
            int n = 0;
            for (size_t k = at; k < at + 2; ++k) {
                char c = s[k];
                int d = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
                if (d < 0) throw ContentError(file_, ElementPath(field, i), "expected \"#RRGGBBAA\"");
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
        // The exception holds at the root, where path_ is empty; the same key inside a nested
        // object is refused.
        if (path_.empty() && it.key() == "$labels") continue;
        if (std::find(taken_.begin(), taken_.end(), &it.value()) == taken_.end())
            throw ContentError(file_, FieldPath(it.key()), "unknown field");
    }
}

}  // namespace Marovane::Runtime
