#pragma once
// The glyph cache of the text renderer: each glyph (character, pixel size, bold) is rendered once by
// the font engine and packed into shared atlas textures of 1024 x 1024 pixels. A page starts 128
// rows high and grows by 128 rows at a time (its glyphs where they were) as its shelves fill it, so
// that the few glyphs of a menu do not take a whole page's 4 MB.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/FontEngine.h"
#include "engine/render/Texture.h"

namespace engine {

class GlyphAtlas {
public:
    struct Entry {
        TexturePtr page;  // null: nothing to draw (blank or missing glyph)
        Rect rect;        // in the page, y from the top
    };

    explicit GlyphAtlas(FontEngine* fonts) : fonts_(fonts) {}
    void SetFontEngine(FontEngine* f) {
        fonts_ = f;
        Clear();
    }
    // The glyph's place in an atlas page, rendering and packing it on first use.
    const Entry& Get(char32_t cp, int pixelSize, bool bold);
    size_t glyphCount() const { return entries_.size(); }
    size_t pageCount() const { return pages_.size(); }
    void Clear();

    static constexpr int kPageSize = 1024;
    static constexpr int kFirstPageHeight = 128;

private:
    bool Place(int w, int h, int& x, int& y);
    void Grow(int rows);
    FontEngine* fonts_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<TexturePtr> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    std::vector<TexturePtr> dirty_;
};

}  // namespace engine
