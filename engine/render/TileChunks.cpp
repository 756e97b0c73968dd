/*
 * Draws a tile layer from cached chunk images. Draw first sorts the shown cells into chunks and
 * decides which tiles can be copied into an image, then handles the chunks one by one. A signature
 * built from the copied tiles is compared with the one stored in chunks_, and the image is rebuilt
 * when they differ. Tiles left out of the image go to the drawTile callback.
 */
#include "engine/render/TileChunks.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Rounds down for a positive b. FloorDiv(-1, 8) is -((1 + 7) / 8) = -1, while plain division gives
// 0 and would put cell -1 into chunk 0.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

struct Cell {
    int x, y;
    const Tile* tile;
    const Sprite* sprite;
    bool composed;  // goes into the chunk's image
};

uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ v) * 0x100000001b3ull;
}

// The tolerance is 1e-5 up to a size of 1 and grows with b beyond that.
bool SameFloat(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(b));
}

}  // namespace

bool TileChunks::Draw(DrawContext& ctx, const Layer& layer,
                      const std::function<void(int, int, const Tile&, const Sprite&)>& drawTile) {
    // Sort the cells into chunks; give up on a tile that does not fill exactly its cell.
    std::map<std::pair<int, int>, std::vector<Cell>> cells;
    // The map's order carries over to each chunk's list, so an unchanged layer mixes its tiles in
    // the same order and gets the same signature.
    for (const auto& [key, tile] : *layer.tiles) {
        const Sprite* sp = tile->SpriteAt(layer.time);
        if (!sp) continue;
        const int x = key.second, y = -key.first;
        const Vector2 size = sp->size();
        // Giving up here comes before chunks_ is touched or anything is drawn, so the caller can
        // still draw the whole layer.
        if (!SameFloat(size.x * layer.scale.x, layer.cell.x) ||
            !SameFloat(size.y * layer.scale.y, layer.cell.y) || !SameFloat(sp->pivot.x, layer.anchor.x) ||
            !SameFloat(sp->pivot.y, layer.anchor.y))
            return false;
        const Color c{tile->color.r * layer.color.r, tile->color.g * layer.color.g,
                      tile->color.b * layer.color.b, tile->color.a * layer.color.a};
        const auto* animated = dynamic_cast<const AnimatedTile*>(tile.get());
        const Texture* tex = sp->texture.get();
        // Composing copies texels one to one, so it needs an untinted tile, point filtering and a
        // rectangle of whole texels inside the texture. An animated tile without a sprite list
        // shows its fixed sprite and may be composed.
        const bool composed = tex && c == Color::white() && !(animated && !animated->sprites.empty()) &&
                              tex->filterMode == FilterMode::Point && sp->rect.x >= 0 && sp->rect.y >= 0 &&
                              sp->rect.x + sp->rect.width <= float(tex->width()) &&
                              sp->rect.y + sp->rect.height <= float(tex->height()) &&
                              sp->rect.width == std::floor(sp->rect.width) &&
                              sp->rect.height == std::floor(sp->rect.height) && sp->rect.width >= 1 &&
                              sp->rect.height >= 1;
        cells[{FloorDiv(x, kSize), FloorDiv(y, kSize)}].push_back({x, y, tile.get(), sp, composed});
    }
    // Chunks that no longer have a shown tile give up their images.
    for (auto it = chunks_.begin(); it != chunks_.end();)
        it = cells.count(it->first) ? std::next(it) : chunks_.erase(it);

    for (auto& [at, list] : cells) {
        // One texel size per image: the first composed tile's; others are drawn one by one.
        int tw = 0, th = 0, count = 0;
        uint64_t signature = 0xcbf29ce484222325ull;
        for (auto& c : list) {
            if (!c.composed) continue;
            const int w = int(c.sprite->rect.width), h = int(c.sprite->rect.height);
            if (!count) tw = w, th = h;
            // A tile of another texel size is moved to the one-by-one group before it is counted
            // or mixed into the signature.
            if (w != tw || h != th) {
                c.composed = false;
                continue;
            }
            ++count;
            signature = Mix(signature, uint64_t(uint32_t(c.x)) << 32 | uint32_t(c.y));
            signature = Mix(signature, reinterpret_cast<uintptr_t>(c.sprite));
            signature = Mix(signature, c.sprite->texture->id() << 20 ^ c.sprite->texture->version());
            signature =
                Mix(signature, uint64_t(int(c.sprite->rect.x)) << 32 | uint32_t(int(c.sprite->rect.y)));
        }
        if (count < kMinTiles) {
            chunks_.erase(at);
            for (auto& c : list) drawTile(c.x, c.y, *c.tile, *c.sprite);
            continue;
        }
        Chunk& chunk = chunks_[at];
        if (!chunk.image || chunk.signature != signature) {
            // Starts transparent, so cells without a composed tile let what lies behind show
            // through.
            Image img(kSize * tw, kSize * th, Color32{0, 0, 0, 0});
            for (auto& c : list) {
                if (!c.composed) continue;
                const Image& src = c.sprite->texture->image();
                const int sx = int(c.sprite->rect.x), sy = int(c.sprite->rect.y);
                // Image rows run from the top: the chunk's highest cell row comes first.
                const int ox = (c.x - at.first * kSize) * tw,
                          oy = (kSize - 1 - (c.y - at.second * kSize)) * th;
                // For th = 16, cell y = 9 in chunk row 1 is row 1 of the chunk and starts at image
                // row (7 - 1) * 16 = 96.
                for (int j = 0; j < th; ++j)
                    for (int i = 0; i < tw; ++i) img.at(ox + i, oy + j) = src.at(sx + i, sy + j);
            }
            // A new texture has a new id, so a backend does not take its uploaded copy of the old
            // image for this one.
            chunk.image = std::make_shared<Texture>("tile chunk", std::move(img));
            chunk.signature = signature;
        }
        const Rect world{layer.origin.x + float(at.first * kSize) * layer.cell.x,
                         layer.origin.y + float(at.second * kSize) * layer.cell.y,
                         float(kSize) * layer.cell.x, float(kSize) * layer.cell.y};
        ctx.DrawTexture(chunk.image, {0, 0, float(kSize * tw), float(kSize * th)}, world, Color::white());
        // Drawing these after the image is fine because each tile fits its own cell and overlaps
        // no neighbour.
        for (auto& c : list)
            if (!c.composed) drawTile(c.x, c.y, *c.tile, *c.sprite);
    }
    return true;
}

}  // namespace engine
