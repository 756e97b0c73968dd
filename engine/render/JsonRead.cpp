/*
 * Reads colours and vectors out of JSON, falling back to the caller's default when the key is
 * absent or the value has the wrong shape. An array of the right length with a non-number in it
 * throws instead, so callers need a handler further up.
 */
#include "engine/render/JsonRead.h"

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// out is written only on success. "#FF8000" gives 255, 128, 0 and the preset alpha 255, so about
// (1, 0.5, 0, 1).
bool ParseHexColor(std::string_view hex, Color& out) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    int v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        v[i / 2] = hi * 16 + lo;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

Color ReadColor(const nlohmann::json& j, const char* key, Color def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_string()) {
        Color c;
        return ParseHexColor(it->get<std::string>(), c) ? c : def;
    }
    // Alpha defaults to opaque with three numbers; elements past the fourth are ignored. Values
    // are not clamped to 0..1.
    if (it->is_array() && it->size() >= 3)
        return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                it->size() > 3 ? (*it)[3].get<float>() : 1.0f};
    return def;
}

Vector2 ReadVector2(const nlohmann::json& j, const char* key, Vector2 def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 2) return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace engine
