/*
 * Converts between UTF-8 and code points and turns inline tags into a style for each shown
 * character. ParseRichText decodes the text and walks it once; ApplyTag changes the running State
 * for a recognised tag, and every other character is stored with the style in force at that point.
 * A tag that isn't recognised stays visible as text.
 */
#include "engine/ui/TextMarkup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/render/JsonRead.h"

namespace engine {

// Never fails: a bad byte becomes U+FFFD and decoding resumes at the very next byte, so valid text
// after damage is kept.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = 0;
        char32_t cp = 0;
        // The lead byte gives the number of continuation bytes and the top bits; each continuation
        // adds six more. E4 B8 AD goes 0x4, 0x138, 0x4E2D.
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the input, or the loop below would read past
        // a truncated sequence.
        bool ok = i + size_t(n) < s.size();
        for (int k = 1; ok && k <= n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((d & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (d & 0x3F);
        }
        // Smallest code point for each continuation count, which rejects overlong forms: C0 AF
        // would decode to 0x2F, below 0x80, and so gives U+FFFD twice, once per byte.
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(n) + 1;
    }
    return out;
}

// Expects code points such as DecodeUtf8 returns; it does not check for surrogates or values
// beyond U+10FFFF. U+00E9 becomes C3 A9.
std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// The match is case-sensitive, and out is left alone on a miss. Tags still accept "Red", as their
// content is lowered first.
bool NamedTextColor(std::string_view name, Color& out) {
    struct Named {
        const char* name;
        Color c;
    };
    static constexpr Named kNames[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 128 / 255.0f, 0, 1}},
        {"purple", {160 / 255.0f, 32 / 255.0f, 240 / 255.0f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    for (auto& n : kNames)
        if (name == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

namespace {

std::string Lower(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        // Also keeps tolower within the values it is defined for.
        if (c >= 0x80) return std::string("\x01");  // never matches a tag
        out.push_back(char(std::tolower(int(c))));
    }
    return out;
}

bool ParseNumber(std::string_view s, float& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    // The whole string must be a number, so "12px" fails. The range test also turns away NaN and
    // infinity; out may hold the rejected number when this returns false.
    return r.ec == std::errc() && r.ptr == e && out >= 0 && out < 100000;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Running style while parsing. Colours and sizes are stacks and bold is a counter, so a closing
// tag returns to the enclosing style; the line height is a single value that its closing tag
// resets to the base.
struct State {
    TextStyle base;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    float lineHeight;
    TextStyle Current() const {
        TextStyle s = base;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        s.bold = base.bold || bold > 0;
        s.lineHeight = lineHeight;
        return s;
    }
};

// Applies a tag's content when it is a known tag; false leaves it to be shown as text.
bool ApplyTag(const std::string& tag, State& st) {
    if (tag == "b") {
        ++st.bold;
        return true;
    }
    if (tag == "/b") {
        // A closing tag with nothing open is still consumed, without effect.
        if (st.bold > 0) --st.bold;
        return true;
    }
    if (tag == "/color") {
        if (!st.colors.empty()) st.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (!st.sizes.empty()) st.sizes.pop_back();
        return true;
    }
    if (tag == "/line-height") {
        st.lineHeight = st.base.lineHeight;
        return true;
    }
    if (!tag.empty() && tag[0] == '#') {
        Color c;
        if (!ParseHexColor(tag, c)) return false;
        // Shares the stack with the color tag, so "/color" closes this short form too.
        st.colors.push_back(c);
        return true;
    }
    auto eq = tag.find('=');
    if (eq == std::string::npos) return false;
    std::string_view name(tag.data(), eq);
    std::string_view value = Unquote(std::string_view(tag).substr(eq + 1));
    if (name == "color") {
        Color c;
        // Returning before the push leaves the state untouched, and the bad tag is shown as typed.
        if (!(value.size() && value[0] == '#' ? ParseHexColor(value, c) : NamedTextColor(value, c))) return false;
        st.colors.push_back(c);
        return true;
    }
    if (name == "size") {
        float v;
        if (!value.empty() && value.back() == '%') {
            if (!ParseNumber(value.substr(0, value.size() - 1), v)) return false;
            // Percentages refer to the base size, not the enclosing one: with base 32, 50% inside
            // a size of 64 gives 16.
            st.sizes.push_back(st.base.size * v / 100);
        } else {
            if (!ParseNumber(value, v)) return false;
            st.sizes.push_back(v);
        }
        return true;
    }
    if (name == "line-height") {
        float v;
        // Only percentages are accepted; 150% becomes the factor 1.5 that LayoutText multiplies
        // the line distance by.
        if (value.empty() || value.back() != '%' || !ParseNumber(value.substr(0, value.size() - 1), v)) return false;
        st.lineHeight = v / 100;
        return true;
    }
    return false;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8, const TextStyle& base, bool richText) {
    std::u32string s = DecodeUtf8(utf8);
    std::vector<StyledChar> out;
    out.reserve(s.size());
    State st{base, {}, {}, 0, base.lineHeight};
    size_t i = 0;
    while (i < s.size()) {
        if (richText && s[i] == U'<') {
            // Stopping at a second "<" lets a stray one stand as text: in "a < b <b>c" the first
            // is shown and the real tag still works.
            size_t close = i + 1;
            while (close < s.size() && s[close] != U'>' && s[close] != U'<') ++close;
            if (close < s.size() && s[close] == U'>') {
                std::string tag = Lower(std::u32string_view(s).substr(i + 1, close - i - 1));
                if (ApplyTag(tag, st)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a rejected tag only the "<" is emitted here; the characters behind it are then
        // scanned like any others.
        out.push_back({s[i], st.Current()});
        ++i;
    }
    return out;
}

std::string StripRichText(std::string_view utf8) {
    std::u32string shown;
    // Any style will do, since only the code points are kept. Undecodable bytes come back as an
    // encoded U+FFFD.
    for (auto& c : ParseRichText(utf8, TextStyle{})) shown.push_back(c.cp);
    return EncodeUtf8(shown);
}

}  // namespace engine
