/*
 * Turns marked-up text into positioned glyphs and draws them in world space. layout() parses and
 * lays out the text in pixels and caches the result under a key of its inputs; Draw scales that
 * result by the object's transform and fetches glyph images at their on-screen size.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/JsonRead.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A field that affects the layout must be listed here, or changing it leaves a stale layout.
// alpha, pivot, pixelsPerUnit and maxVisibleCharacters are left out because only Draw uses them,
// so fades and reveals cost no new layout.
Text::Key Text::MakeKey() const {
    return {text, fontSize, lineSpacing, color, bold, richText, wordWrap, alignH, alignV, boxSize};
}

const TextLayoutResult& Text::layout() {
    Key k = MakeKey();
    if (hasLayout_ && k == key_) return layout_;
    TextStyle base;
    base.color = color;
    base.bold = bold;
    base.size = fontSize;
    TextLayoutSettings s;
    s.width = boxSize.x;
    s.height = boxSize.y;
    s.wrap = wordWrap;
    s.alignH = alignH;
    s.alignV = alignV;
    s.lineSpacing = lineSpacing;
    if (Runtime::HasCurrent())
        layout_ = LayoutText(Runtime::Current().graphics().fonts(), ParseRichText(text, base, richText), base, s);
    else
        layout_ = {};
    key_ = std::move(k);
    hasLayout_ = true;
    return layout_;
}

void Text::Draw(DrawContext& ctx) {
    if (text.empty()) return;
    const auto& lay = layout();
    const GameObject* g = gameObject();
    Vector3 p = g->position();
    Vector3 sc = g->lossyScale();
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    float unitX = sc.x / ppu, unitY = sc.y / ppu;  // world units per text pixel
    float boxW = boxSize.x > 0 ? boxSize.x : lay.width;
    float boxH = boxSize.y > 0 ? boxSize.y : lay.height;
    float left = p.x - pivot.x * boxW * unitX;
    // Layout y grows downward from the top while world y grows upward. With pivot.y 0.5, a 200
    // pixel box and 0.01 units per pixel, the top lies 1 unit above the position.
    float top = p.y + (1 - pivot.y) * boxH * unitY;
    // Glyphs are rasterised at their on-screen size for sharp text.
    float screenScale = ctx.pixelsPerWorldUnit() * unitY;
    float groupAlpha = alpha * CanvasGroup::EffectiveAlpha(g);
    FontEngine& fonts = ctx.graphics().fonts();
    GlyphAtlas& atlas = ctx.graphics().glyphs();
    for (const auto& gl : lay.glyphs) {
        // Glyphs come in charIndex order, so the first one past the limit ends the loop. Spaces
        // and line breaks have indices too and use up part of the count.
        if (maxVisibleCharacters >= 0 && gl.charIndex >= maxVisibleCharacters) break;
        int px = int(std::lround(float(gl.pixelSize) * screenScale));
        if (px < 1) continue;
        const auto& e = atlas.Get(gl.cp, px, gl.bold);
        if (!e.page) continue;
        // The glyph box is font-height high at the layout size; scale the rendered box into it.
        FontMetrics laid = fonts.Metrics(gl.pixelSize, gl.bold);
        FontMetrics drawn = fonts.Metrics(px, gl.bold);
        // Brings the image back to layout pixels: laid out 40 high but rendered 80 high gives 0.5,
        // so a 60 pixel wide image covers 30. Resolution thus changes sharpness, not size.
        float k = drawn.height > 0 ? float(laid.height) / float(drawn.height) : 1;
        float wx = left + gl.x * unitX;
        float wy = top - gl.y * unitY;
        float ww = e.rect.width * k * unitX, wh = e.rect.height * k * unitY;
        Color c{gl.color.r, gl.color.g, gl.color.b, gl.color.a * groupAlpha};
        // wy is the glyph's top edge; the rectangle starts at its bottom, hence the subtraction.
        ctx.DrawTexture(e.page, e.rect, {wx, wy - wh, ww, wh}, c);
    }
}

namespace {
// An absent or unknown name keeps the current alignment.
TextAlignH ReadAlignH(const std::string& s, TextAlignH def) {
    if (s == "left") return TextAlignH::Left;
    if (s == "center") return TextAlignH::Center;
    if (s == "right") return TextAlignH::Right;
    return def;
}
TextAlignV ReadAlignV(const std::string& s, TextAlignV def) {
    if (s == "top") return TextAlignV::Top;
    if (s == "middle") return TextAlignV::Middle;
    if (s == "bottom") return TextAlignV::Bottom;
    return def;
}
}  // namespace

void Text::Deserialize(const nlohmann::json& j) {
    DeserializeRenderer(j);
    text = j.value("text", text);
    fontSize = j.value("fontSize", fontSize);
    color = ReadColor(j, "color", color);
    bold = j.value("bold", bold);
    richText = j.value("richText", richText);
    wordWrap = j.value("wordWrap", wordWrap);
    alignH = ReadAlignH(j.value("alignH", std::string()), alignH);
    alignV = ReadAlignV(j.value("alignV", std::string()), alignV);
    boxSize = ReadVector2(j, "boxSize", boxSize);
    pivot = ReadVector2(j, "pivot", pivot);
    pixelsPerUnit = j.value("pixelsPerUnit", pixelsPerUnit);
    lineSpacing = j.value("lineSpacing", lineSpacing);
}

std::shared_ptr<Component> Text::Clone() const {
    // The copy constructor takes every field along, so a new field needs no line here.
    auto t = std::make_shared<Text>(*this);
    t->hasLayout_ = false;
    return t;
}

}  // namespace engine
