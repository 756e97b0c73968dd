#pragma once
// Lays styled characters out into lines: advances from the font, line breaks at "\n", and, with a
// width, wrapping at spaces and between CJK characters (a closing punctuation mark never starts a
// line). A line is as high as its largest character's line distance times its line-height
// factor; the laid-out height is the sum of the lines. Positions are pixels from the top left of
// the text box, y growing downward.
#include <vector>

#include "engine/ui/TextMarkup.h"

namespace engine {

class FontEngine;

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextLayoutSettings {
    float width = 0;   // box width in pixels; 0: no box (no wrapping, alignment by the widest line)
    float height = 0;  // box height in pixels; 0: no box (vertical alignment has no effect)
    bool wrap = true;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    float lineSpacing = 0;  // extra pixels between lines
};

struct LaidGlyph {
    char32_t cp;
    int charIndex;   // index among the shown characters
    int pixelSize;
    bool bold;
    Color color;
    float x, y;      // top left of the glyph's image box (font height high)
    float advance;
};

struct TextLine {
    int firstChar = 0, endChar = 0;  // [first, end) among the shown characters
    float width = 0, height = 0, top = 0, baseline = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;  // visible glyphs (no spaces or line breaks)
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // sum of the line heights
    int characterCount = 0;
};

TextLayoutResult LayoutText(FontEngine& fonts, const std::vector<StyledChar>& chars, const TextStyle& base,
                            const TextLayoutSettings& settings);

}  // namespace engine
