/*
 * Packs rendered glyphs into shelves, rows filled from left to right, on the last atlas page. Get
 * answers from the entry map or renders the glyph, has Place reserve a spot and copies the pixels
 * in; Place starts shelves and pages and calls Grow when the page is too short.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

namespace engine {

void GlyphAtlas::Clear() {
    entries_.clear();
    pages_.clear();
    // The shelf position refers to the last page, so it has to be reset with the pages.
    shelfX_ = shelfY_ = shelfH_ = 0;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w > kPageSize || h > kPageSize) return false;
    // The shelf wraps before the page check, so that check sees the new shelf's y.
    if (pages_.empty() || shelfX_ + w > kPageSize) {
        shelfY_ += shelfH_;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (pages_.empty() || shelfY_ + h > kPageSize) {
        pages_.push_back(
            std::make_shared<Texture>("glyphs" + std::to_string(pages_.size()), kPageSize, kFirstPageHeight));
        pages_.back()->filterMode = FilterMode::Bilinear;
        shelfX_ = shelfY_ = shelfH_ = 0;
    }
    if (shelfY_ + h > pages_.back()->height()) Grow(shelfY_ + h);
    x = shelfX_;
    y = shelfY_;
    // The extra texel leaves a gap between neighbours, which bilinear filtering would otherwise
    // blend: a 20 x 24 glyph at x 0 moves the next one to 21 and makes the shelf at least 25 high.
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h + 1);
    return true;
}

void GlyphAtlas::Grow(int rows) {
    // The page grows downward (its glyphs stay where they are) into a new texture that takes its
    // place, in the entries too.
    const TexturePtr old = pages_.back();
    // Rounds up to a multiple of 128, capped at the page size: 130 rows give 257 / 128 * 128 =
    // 256.
    const int height = std::min(kPageSize, (rows + kFirstPageHeight - 1) / kFirstPageHeight * kFirstPageHeight);
    auto page = std::make_shared<Texture>(old->name(), kPageSize, height);
    page->filterMode = old->filterMode;
    const Image& from = old->image();
    // The width is unchanged, so the old pixels form the start of the new image and one linear
    // copy keeps every position.
    std::copy(from.pixels.begin(), from.pixels.end(), page->mutableImage().pixels.begin());
    page->Apply();
    for (auto& [key, e] : entries_)
        if (e.page == old) e.page = page;
    pages_.back() = page;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(char32_t cp, int pixelSize, bool bold) {
    uint64_t key = (uint64_t(cp) << 32) | (uint64_t(uint32_t(pixelSize) & 0x7fffffff) << 1) | (bold ? 1 : 0);
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second;
    Entry e;
    Image img;
    if (fonts_ && fonts_->ok() && fonts_->RenderGlyph(cp, pixelSize, bold, img) && !img.empty()) {
        int x, y;
        if (Place(img.width, img.height, x, y)) {
            // Fetched only after Place, which may have added or replaced the last page.
            auto& page = pages_.back();
            Image& dst = page->mutableImage();
            for (int r = 0; r < img.height; ++r)
                std::copy_n(&img.at(0, r), img.width, &dst.at(x, y + r));
            page->Apply(x, y, img.width, img.height);
            e.page = page;
            e.rect = {float(x), float(y), float(img.width), float(img.height)};
        }
    }
    // Failed or blank glyphs are stored as well, with a null page, and are not rendered again
    // until Clear. The returned reference survives later insertions but not Clear.
    return entries_.emplace(key, e).first->second;
}

}  // namespace engine
