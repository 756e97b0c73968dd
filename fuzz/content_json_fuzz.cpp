// libFuzzer target: the asset store's JSON reader (simdjson into nlohmann documents) against
// nlohmann's own parser. Any text must give both the same document, type for type, or the same
// parse error message.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/assets/FastJson.h"

static bool Same(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(), jt = b.begin(); it != a.end(); ++it, ++jt)
            if (it.key() != jt.key() || !Same(it.value(), jt.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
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
    if (nlError != fastError) std::abort();
    if (nlError.empty() && !Same(nl, fast)) std::abort();
    return 0;
}
