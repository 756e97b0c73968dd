/*
 * Types a text out by elapsed time: the effect tags are cut from it first, the remaining markup
 * goes whole to the Text component, and only that component's visible-character limit moves
 * afterwards. ShowText resets the state, Update advances it each frame, and Finish, reached from
 * Update or SkipTypewriter, lifts the limit and calls the listeners. Counts and tag indexes both
 * come from ParseRichText, so they agree on what a shown character is.
 */
#include "engine/ui/TextTypewriter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

namespace {
bool IsNameChar(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_' ||
           c == U'-';
}
}  // namespace

std::string TextTypewriter::ExtractEffectTags(const std::string& text, const std::set<std::string>& angleNames,
                                              std::vector<TextEffectTag>& tags) {
    tags.clear();
    std::u32string s = DecodeUtf8(text);
    std::u32string kept;
    // The shown-character index needs the markup parsed, so tags record their position in the kept
    // text first and are converted afterwards.
    std::vector<size_t> keptPos;
    size_t i = 0;
    while (i < s.size()) {
        char32_t open = s[i];
        if (open == U'{' || open == U'<') {
            char32_t closeCh = open == U'{' ? U'}' : U'>';
            size_t close = i + 1;
            while (close < s.size() && s[close] != closeCh && s[close] != open) ++close;
            if (close < s.size() && s[close] == closeCh) {
                std::u32string body = s.substr(i + 1, close - i - 1);
                bool closing = !body.empty() && body[0] == U'/';
                size_t b = closing ? 1 : 0;
                size_t e = b;
                while (e < body.size() && IsNameChar(body[e])) ++e;
                std::string name = EncodeUtf8(body.substr(b, e - b));
                // A brace tag needs only a name; an angle tag must also be listed, so ordinary
                // markup such as <b> stays in the text.
                bool take = !name.empty() && (open == U'{' || angleNames.count(name));
                if (take) {
                    TextEffectTag t;
                    t.name = name;
                    size_t a = e;
                    while (a < body.size() && (body[a] == U' ' || body[a] == U'=')) ++a;
                    // Just one "=" is consumed after the name: "level=3" gives "3" and "level==3"
                    // gives "=3".
                    if (e < body.size() && body[e] == U'=') a = e + 1;
                    t.attributes = EncodeUtf8(body.substr(a));
                    t.closing = closing;
                    t.braces = open == U'{';
                    tags.push_back(t);
                    keptPos.push_back(kept.size());
                    i = close + 1;
                    continue;
                }
            }
        }
        kept.push_back(s[i]);
        ++i;
    }
    std::string out = EncodeUtf8(kept);
    // Parsing the kept text before each tag counts its shown characters: in "<b>a</b>{x}b" the tag
    // sits at kept position 8 but gets index 1.
    for (size_t k = 0; k < tags.size(); ++k)
        tags[k].charIndex = int(ParseRichText(EncodeUtf8(kept.substr(0, keptPos[k])), TextStyle{}).size());
    return out;
}

Text* TextTypewriter::text() { return gameObject() ? gameObject()->GetComponent<Text>() : nullptr; }

void TextTypewriter::ShowText(const std::string& t) {
    shown_ = ExtractEffectTags(t, effectTags, tags_);
    total_ = int(ParseRichText(shown_, TextStyle{}).size());
    elapsed_ = 0;
    visible_ = 0;
    // With nothing to show, typing never starts and the listeners are not called; -1 lifts the
    // limit.
    typing_ = total_ > 0;
    if (Text* tx = text()) {
        tx->text = shown_;
        tx->maxVisibleCharacters = typing_ ? 0 : -1;
    }
}

void TextTypewriter::Finish() {
    visible_ = total_;
    typing_ = false;
    if (Text* tx = text()) tx->maxVisibleCharacters = -1;
    // The state is settled and the list copied before the calls, so a listener may start another
    // ShowText or replace the listeners.
    auto listeners = onTextShowed;
    for (auto& l : listeners)
        if (l) l();
}

void TextTypewriter::SkipTypewriter() {
    if (typing_) Finish();
}

void TextTypewriter::Update() {
    if (!typing_) return;
    float dt = 0;
    if (Runtime::HasCurrent())
        dt = unscaledTime ? Runtime::Current().time().unscaledDeltaTime() : Runtime::Current().time().deltaTime();
    elapsed_ += dt;
    double n = std::floor(double(elapsed_) * double(charactersPerSecond));
    // The bound is checked in double before the cast, so a huge count cannot overflow int. At 30
    // characters per second, 0.5 s shows 15; a negative count shows none.
    visible_ = n >= double(total_) || !std::isfinite(n) ? total_ : int(n < 0 ? 0 : n);
    if (Text* tx = text()) tx->maxVisibleCharacters = visible_;
    if (visible_ >= total_) Finish();
}

void TextTypewriter::Deserialize(const nlohmann::json& j) {
    charactersPerSecond = j.value("charactersPerSecond", charactersPerSecond);
    unscaledTime = j.value("unscaledTime", unscaledTime);
    // Names from the data are added to those already in the set.
    if (auto it = j.find("effectTags"); it != j.end() && it->is_array())
        for (auto& t : *it) effectTags.insert(t.get<std::string>());
}

}  // namespace engine
