#pragma once
// The base of every drawn widget: a coloured rectangle of its rect transform that pointer rays can
// hit. On its own it draws a filled rectangle (backgrounds, masks); the image and the text add more.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Renderer {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Graphic>(*this); }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Called by the event system with a point in the canvas camera's world units that lies in the
    // rectangle: whether the graphic counts it as a hit (the image tests its pixels' alpha).
    virtual bool HitTest(Vector2 world) const;
    // Called by buttons with their state's sprite (nullptr: the graphic's own look again).
    virtual void SetOverrideSprite(const SpritePtr&) {}

    // Draws the rectangle in the colour, faded by the canvas groups above it.
    void Draw(DrawContext& ctx) override;
    // Takes the sorting order of its canvas.
    void OnEnable() override;
    // The colour with the canvas groups' alpha applied.
    Color EffectiveColor() const;

    // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with components 0..1.
    static Color ReadColor(const nlohmann::json& j, Color def);
};

}  // namespace engine
