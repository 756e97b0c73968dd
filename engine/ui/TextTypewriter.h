#pragma once
// The typewriter of a text: ShowText reveals the text on the same object character by character
// over time; SkipTypewriter shows the rest at once; when the whole text is shown the "shown" event
// runs once. Effect tags for the game to interpret are taken out of the shown text and kept with
// the index of the character they stand before: every tag in braces ({size a=4}, {/size}) and the
// angle-bracket tags whose names are listed in effectTags (<level>, </level>).
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Text;

struct TextEffectTag {
    std::string name;        // without the slash: "size", "level"
    std::string attributes;  // what follows the name: "a=4"
    bool closing = false;
    bool braces = false;     // {..} rather than <..>
    int charIndex = 0;       // index among the shown characters
};

class TextTypewriter : public Component {
public:
    float charactersPerSecond = 30;
    bool unscaledTime = false;
    std::set<std::string> effectTags;

    // Listeners of the "shown" event; the game may replace them all.
    std::vector<std::function<void()>> onTextShowed;

    // Called by the game: the text (with markup and effect tags) to type out from the start.
    void ShowText(const std::string& text);
    // Called by the game (a tap): shows the whole text now and raises the event if it was typing.
    void SkipTypewriter();
    bool isShowingText() const { return typing_; }
    int visibleCharacters() const { return visible_; }
    const std::vector<TextEffectTag>& tags() const { return tags_; }
    // The text given to the text component (effect tags removed).
    const std::string& shownText() const { return shown_; }

    void Update() override;
    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<TextTypewriter>(*this); }

    // Splits effect tags off a text (exposed for tests and tools).
    static std::string ExtractEffectTags(const std::string& text, const std::set<std::string>& angleNames,
                                         std::vector<TextEffectTag>& tags);

private:
    Text* text();
    void Finish();
    std::string shown_;
    std::vector<TextEffectTag> tags_;
    bool typing_ = false;
    float elapsed_ = 0;
    int visible_ = 0;
    int total_ = 0;
};

}  // namespace engine
