/*
 * Draws a sprite through the DrawContext, which does the mirroring, culling and mapping to target
 * pixels, and reads the component's settings from JSON.
 */
#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/JsonRead.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (!sprite) return;
    const GameObject* g = gameObject();
    // A sprite inside a screen fades with the screen's canvas groups, as its widgets do.
    Color tint = color;
    // Applied to a copy, so the fade never accumulates in color from frame to frame.
    tint.a *= CanvasGroup::EffectiveAlpha(g);
    if (tint.a <= 0) return;
    Vector3 p = g->position();
    Vector3 s = g->lossyScale();
    ctx.DrawSprite(*sprite, {p.x, p.y}, {s.x, s.y}, tint, flipX, flipY, textureOverride);
}

// Absent keys keep their current values. A sprite address that fails to load does replace the
// sprite, with null, and Draw then skips it.
void SpriteRenderer::Deserialize(const nlohmann::json& j) {
    DeserializeRenderer(j);
    if (auto it = j.find("sprite"); it != j.end() && it->is_string() && Runtime::HasCurrent())
        sprite = Runtime::Current().graphics().LoadSprite(it->get<std::string>());
    color = ReadColor(j, "color", color);
    flipX = j.value("flipX", flipX);
    flipY = j.value("flipY", flipY);
}

}  // namespace engine
