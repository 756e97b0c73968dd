#pragma once
// Small readers of engine value types in component and asset JSON.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

// A colour as [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
Color ReadColor(const nlohmann::json& j, const char* key, Color def);
bool ParseHexColor(std::string_view hex, Color& out);
Vector2 ReadVector2(const nlohmann::json& j, const char* key, Vector2 def);

}  // namespace engine
