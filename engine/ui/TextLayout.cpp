/*
 * Places styled characters in a text box in three passes. LayoutText first measures every
 * character, then splits the sequence into line ranges, and last stacks the lines and gives each
 * visible character its position. Character indices stay those of the input throughout, so glyphs
 * and lines can be traced back to it.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontEngine.h"

namespace engine {

namespace {

// Characters that allow a line break on either side without a space. The ranges also take in
// Hangul syllables and fullwidth forms.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF) ||
           (c >= 0x3000 && c <= 0x303F);
}

// Marks that must not begin a line.
bool NoLineStart(char32_t c) {
    static constexpr char32_t kMarks[] = {U'，', U'。', U'！', U'？', U'、', U'；', U'：', U'）', U'」', U'』',
                                          U'”', U'’', U'》', U'】', U'…', U',', U'.', U'!', U'?', U';',
                                          U':', U')', U']', U'}'};
    return std::find(std::begin(kMarks), std::end(kMarks), c) != std::end(kMarks);
}
// Marks that must not end a line.
bool NoLineEnd(char32_t c) {
    static constexpr char32_t kMarks[] = {U'（', U'「', U'『', U'“', U'‘', U'《', U'【', U'(', U'[', U'{'};
    return std::find(std::begin(kMarks), std::end(kMarks), c) != std::end(kMarks);
}

// A line break is not a space here, so trimming and swallowing spaces never removes one.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

int PixelSize(float size) {
    // Keeps sizes within 1 to 1000; NaN and infinity become 1, as lround has no usable result for
    // them.
    if (!std::isfinite(size) || size < 1) return 1;
    if (size > 1000) return 1000;
    return int(std::lround(size));
}

struct Measured {
    float advance;
    float lineDistance;
    float ascent;
    int px;
};

}  // namespace

TextLayoutResult LayoutText(FontEngine& fonts, const std::vector<StyledChar>& chars, const TextStyle& base,
                            const TextLayoutSettings& settings) {
    TextLayoutResult r;
    const int n = int(chars.size());
    r.characterCount = n;
    std::vector<Measured> m(size_t(n) + 1);
    auto measure = [&](const TextStyle& st, char32_t cp) {
        Measured out;
        out.px = PixelSize(st.size);
        FontMetrics fm = fonts.Metrics(out.px, st.bold);
        out.lineDistance = float(fm.lineSkip) * st.lineHeight;
        out.ascent = float(fm.ascent);
        GlyphMetrics gm;
        // A line break takes no width but keeps its line distance, which gives an empty line its
        // height. A character without a glyph advances by half its size.
        if (cp == U'\n')
            out.advance = 0;
        else if (fonts.Glyph(cp, out.px, st.bold, gm))
            out.advance = float(gm.advance);
        else
            out.advance = float(out.px) * 0.5f;
        return out;
    };
    for (int i = 0; i < n; ++i) m[size_t(i)] = measure(chars[size_t(i)].style, chars[size_t(i)].cp);
    Measured baseM = measure(base, U' ');

    const bool wrap = settings.wrap && settings.width > 0;
    auto canBreakBefore = [&](int i) {
        if (i <= 0 || i >= n) return false;
        char32_t prev = chars[size_t(i - 1)].cp, cur = chars[size_t(i)].cp;
        // The punctuation rules come first and override the others: no break falls before a
        // fullwidth comma, though one may follow it.
        if (NoLineStart(cur) || NoLineEnd(prev)) return false;
        if (IsSpace(prev) && !IsSpace(cur)) return true;
        return IsCjk(cur) || IsCjk(prev);
    };

    // Break into lines: [start, end) ranges, the end excluding trailing spaces or the "\n".
    struct Range {
        int start, end, next;
    };
    std::vector<Range> ranges;
    int start = 0;
    // start may equal n: "a\n" yields the line "a" and then an empty last line.
    while (n > 0 && start <= n) {
        float x = 0;
        int lastBreak = -1;
        int i = start;
        int end = -1, next = -1;
        for (; i < n; ++i) {
            char32_t cp = chars[size_t(i)].cp;
            if (cp == U'\n') {
                end = i;
                next = i + 1;
                break;
            }
            if (i > start && canBreakBefore(i)) lastBreak = i;
            float adv = m[size_t(i)].advance;
            // The i > start test puts at least one character on each line, so a box narrower than
            // a glyph still makes progress. Spaces never trigger a wrap; they may hang over the
            // edge.
            if (wrap && i > start && x + adv > settings.width && !IsSpace(cp)) {
                // Width 50 with advances of 10: "aaa bbb" overflows at the second b and goes back
                // to the break before the first, giving "aaa" and "bbb". A word with no earlier
                // break is cut where it overflows.
                int at = lastBreak > start ? lastBreak : i;
                end = at;
                next = at;
                break;
            }
            x += adv;
        }
        if (end < 0) {
            // The rest fits. next goes to n + 1 because n itself can still mean an empty line to
            // come.
            end = n;
            next = n + 1;
        }
        // Trailing spaces count neither in the line's width nor in its alignment. After a wrap
        // next equals end, whereas "\n" sets it one further, so indentation after an explicit
        // break survives.
        int trimmed = end;
        while (trimmed > start && IsSpace(chars[size_t(trimmed - 1)].cp)) --trimmed;
        // Spaces at a wrap point are swallowed.
        if (next <= n && next == end && next > start) {
            while (next < n && IsSpace(chars[size_t(next)].cp)) ++next;
        }
        ranges.push_back({start, trimmed, next});
        if (next > n) break;
        start = next;
        if (start == n && (n == 0 || chars[size_t(n - 1)].cp != U'\n')) break;
    }

    float top = 0;
    for (auto& rg : ranges) {
        TextLine line;
        line.firstChar = rg.start;
        line.endChar = rg.end;
        float lineH = 0, asc = 0, w = 0;
        for (int i = rg.start; i < rg.end; ++i) {
            lineH = std::max(lineH, m[size_t(i)].lineDistance);
            asc = std::max(asc, m[size_t(i)].ascent);
            w += m[size_t(i)].advance;
        }
        if (rg.end == rg.start) {
            // An empty line takes the style of its line break (or the base style).
            const Measured& mm = rg.start < n ? m[size_t(rg.start)] : (n > 0 ? m[size_t(n - 1)] : baseM);
            lineH = mm.lineDistance;
            asc = mm.ascent;
        }
        line.width = w;
        line.height = lineH;
        line.top = top;
        // All characters share the baseline of the largest ascent, so smaller ones sit lower in
        // the line rather than at its top.
        line.baseline = top + asc;
        top += lineH + settings.lineSpacing;
        r.width = std::max(r.width, w);
        r.lines.push_back(line);
    }
    // Spacing was added after every line, so the last one is taken off: three lines of 40 with
    // spacing 5 reach 135 and give 130.
    r.height = top - (r.lines.empty() ? 0 : settings.lineSpacing);

    float boxW = settings.width > 0 ? settings.width : r.width;
    float offY = 0;
    if (settings.height > 0) {
        // Negative when the text is higher than the box: 130 in 100 gives -15 for Middle,
        // overflowing equally above and below.
        float free = settings.height - r.height;
        offY = settings.alignV == TextAlignV::Middle ? free / 2 : settings.alignV == TextAlignV::Bottom ? free : 0;
    }
    for (auto& line : r.lines) {
        float free = boxW - line.width;
        float x = settings.alignH == TextAlignH::Center ? free / 2 : settings.alignH == TextAlignH::Right ? free : 0;
        for (int i = line.firstChar; i < line.endChar; ++i) {
            const auto& c = chars[size_t(i)];
            const auto& mm = m[size_t(i)];
            if (!IsSpace(c.cp))
                r.glyphs.push_back({c.cp, i, mm.px, c.style.bold, c.style.color, x, offY + line.baseline - mm.ascent,
                                    mm.advance});
            x += mm.advance;
        }
    }
    return r;
}

}  // namespace engine
