#pragma once
// Glyphs of the game's one font (the CJK font found through fontconfig) at pixel sizes, plain or
// bold. Both backends use the same implementation (SDL2_ttf), so text layout (widths, wraps,
// heights) is identical with and without a window.
#include <cstdint>
#include <string>

#include "engine/render/Image.h"

namespace engine {

struct GlyphMetrics {
    int advance = 0;  // horizontal advance in pixels
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

struct FontMetrics {
    int height = 0;   // ascent + descent
    int ascent = 0;
    int descent = 0;  // positive, below the baseline
    int lineSkip = 0; // recommended distance between baselines
};

class FontEngine {
public:
    virtual ~FontEngine() = default;
    // Whether a font was found and opened.
    virtual bool ok() const = 0;
    // The font file in use (empty when none).
    virtual std::string fontPath() const = 0;
    // Called by text layout: the font's metrics at a pixel size.
    virtual FontMetrics Metrics(int pixelSize, bool bold) = 0;
    // Called by text layout for each character; false when the font lacks the glyph.
    virtual bool Glyph(char32_t codepoint, int pixelSize, bool bold, GlyphMetrics& out) = 0;
    // Called by the glyph atlas the first time a glyph is drawn: the glyph as white pixels with
    // coverage in alpha, FontMetrics::height pixels high, its left edge at the pen position.
    virtual bool RenderGlyph(char32_t codepoint, int pixelSize, bool bold, Image& out) = 0;
};

}  // namespace engine
