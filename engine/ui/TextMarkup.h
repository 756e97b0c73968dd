#pragma once
// The rich-text markup of texts: <color=name>, <color=#RRGGBB(AA)>, <#RRGGBB(AA)> and </color>,
// <b> and </b>, <size=N> (pixels), <size=N%> (of the base size) and </size>, <line-height=N%> and
// </line-height>. Tags nest; a closing tag ends the innermost open one of its kind; a closing tag
// with none open is dropped. Anything else between angle brackets (unknown tags, malformed values,
// a lone "<") is ordinary text. Also the UTF-8 helpers of text handling.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
    Color color = Color::white();
    bool bold = false;
    float size = 32;          // pixels
    float lineHeight = 1;     // factor of the font's line distance
};

struct StyledChar {
    char32_t cp;
    TextStyle style;
};

// Decodes UTF-8; every invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);

// The characters to show with their styles. With richText false every character is shown as is.
std::vector<StyledChar> ParseRichText(std::string_view utf8, const TextStyle& base, bool richText = true);
// The text without its markup (what ParseRichText would show).
std::string StripRichText(std::string_view utf8);
// The named colours of the markup: black, blue, green, orange, purple, red, white, yellow.
bool NamedTextColor(std::string_view name, Color& out);

}  // namespace engine
