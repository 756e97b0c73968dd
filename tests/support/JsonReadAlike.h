#pragma once
// The asset store's JSON reader set beside nlohmann's parser, for the JSON reader's tests and its
// fuzz target (header-only, without the test framework): the same document with the same types
// throughout, or the same parse error message.
#include <cstring>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/FastJson.h"

namespace json_alike {

namespace detail {

// False where the documents differ: `how` says how, and `where` gets the path to the difference
// (built on the way back up, so that equal documents cost no strings).
inline bool Same(const nlohmann::json& a, const nlohmann::json& b, std::string& where, std::string& how) {
    if (a.type() != b.type()) {
        how = std::string(a.type_name()) + " against " + b.type_name();
        if (a.is_primitive() && b.is_primitive()) how += " (" + a.dump() + " against " + b.dump() + ")";
        return false;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) {
            how = "object sizes differ";
            return false;
        }
        for (auto it = a.begin(), jt = b.begin(); it != a.end(); ++it, ++jt) {
            if (it.key() != jt.key()) {
                how = "key " + it.key() + " against " + jt.key();
                return false;
            }
            if (!Same(it.value(), jt.value(), where, how)) {
                where.insert(0, "." + it.key());
                return false;
            }
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) {
            how = "array sizes differ";
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i], where, how)) {
                where.insert(0, "[" + std::to_string(i) + "]");
                return false;
            }
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        if (std::memcmp(&x, &y, sizeof x) == 0) return true;
        how = nlohmann::json(x).dump() + " against " + nlohmann::json(y).dump();
        return false;
    }
    if (a == b) return true;  // nlohmann's == takes 1, 1u and 1.0 as equal: the types are checked above
    how = a.dump() + " against " + b.dump();
    return false;
}

}  // namespace detail

// Empty where the documents are equal with equal types throughout (signed or unsigned integers,
// floating numbers bit for bit); else where and how they differ.
inline std::string Difference(const nlohmann::json& a, const nlohmann::json& b) {
    std::string where, how;
    if (detail::Same(a, b, where, how)) return "";
    return where + ": " + how;
}

// Empty where both readers read the text alike: the same document, or the same error message; else
// how they differ (the asset store's reader's side first).
inline std::string ReadDifference(std::string_view text) {
    std::string nlError, fastError;
    nlohmann::json nl, fast;
    try {
        nl = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        nlError = e.what();
    }
    try {
        fast = engine::ParseJson(text);
    } catch (const nlohmann::json::exception& e) {
        fastError = e.what();
    }
    if (fastError != nlError)
        return "errors differ: \"" + fastError + "\" against \"" + nlError + "\"";
    return nlError.empty() ? Difference(fast, nl) : "";
}

}  // namespace json_alike
