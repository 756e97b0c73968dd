#pragma once
// A text: rich-text markup laid out in the CJK font with alignment, wrapping and a box, drawn
// through the camera like any renderer (pixelsPerUnit text pixels make one world unit). Glyphs are
// rendered at the size they take on screen and cached in the glyph atlas.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Renderer {
public:
    std::string text;
    float fontSize = 32;
    Color color = Color::white();
    bool bold = false;
    bool richText = true;
    bool wordWrap = true;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    Vector2 boxSize{0, 0};      // pixels; 0 width: no wrapping, 0 height: as high as the text
    Vector2 pivot{0.5f, 0.5f};  // of the box, normalised, y up
    float pixelsPerUnit = 100;
    float lineSpacing = 0;
    float alpha = 1;                 // multiplied with the colours (fades)
    int maxVisibleCharacters = -1;   // the typewriter reveals the first n shown characters

    void setText(std::string t) { text = std::move(t); }
    // The layout for the current fields (recomputed when a field changed).
    const TextLayoutResult& layout();
    float preferredHeight() { return layout().height; }
    float preferredWidth() { return layout().width; }
    int characterCount() { return layout().characterCount; }

    void Draw(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override;

private:
    struct Key {
        std::string text;
        float fontSize, lineSpacing;
        Color color;
        bool bold, richText, wordWrap;
        TextAlignH alignH;
        TextAlignV alignV;
        Vector2 boxSize;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey() const;
    bool hasLayout_ = false;
    Key key_{};
    TextLayoutResult layout_;
};

}  // namespace engine
