/*
 * Reads a graphic's colour and raycast settings, takes its sorting order from the canvas above and
 * draws its rectangle in the faded colour. Drawing and hit testing are defaults that derived
 * widgets can override.
 */
#include "engine/ui/Graphic.h"

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Anything of another shape yields def; a missing alpha means opaque.
Color Graphic::ReadColor(const nlohmann::json& j, Color def) {
    if (j.is_array() && j.size() >= 3) {
        Color c{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), 1};
        if (j.size() >= 4) c.a = j[3].get<float>();
        return c;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return def;
        if (s[0] != '#') return def;
        // Checked beforehand because strtol would quietly stop at a bad digit.
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return def;
        // "#FF800040" gives 1, 128/255 = 0.502, 0 and alpha 64/255 = 0.251.
        auto byte = [&](size_t i) { return float(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    return def;
}

void Graphic::Deserialize(const nlohmann::json& j) {
    // The present colour is the fallback, so an unreadable value leaves it unchanged.
    if (auto it = j.find("color"); it != j.end()) color = ReadColor(*it, color);
    raycastTarget = j.value("raycastTarget", raycastTarget);
    DeserializeRenderer(j);
}

void Graphic::OnEnable() {
    // Copied at enabling, so this code does not follow a later change of the canvas's order.
    if (auto* c = canvas()) sortingOrder = c->sortingOrder;
}

Color Graphic::EffectiveColor() const {
    Color c = color;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

void Graphic::Draw(DrawContext& ctx) {
    auto* rt = rectTransform();
    Color c = EffectiveColor();
    // Fully faded graphics draw nothing.
    if (!rt || c.a <= 0) return;
    ctx.FillRect(rt->worldRect(), c);
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }
Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

// Accepts every point, as the raycast has already tested the rectangle.
bool Graphic::HitTest(Vector2) const { return true; }

}  // namespace engine
