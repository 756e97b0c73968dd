#pragma once
// The cached drawing of a tile map: its cells in chunks of 8 x 8, each chunk's tiles composed once
// into one image at the tiles' own texel size and drawn as one rectangle, composed again only when
// a tile in it changes (another tile, sprite, texture or texture version). Tiles that cannot go into
// an image (animated, tinted, filtered, or not exactly their cell's size) are drawn one by one;
// a map with a tile larger than its cell, where the drawing order matters, is drawn tile by tile.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Tile.h"

namespace engine {

class DrawContext;

class TileChunks {
public:
    static constexpr int kSize = 8;
    // A chunk with fewer tiles in its image than this is drawn tile by tile (a sparse overlay).
    static constexpr int kMinTiles = 16;

    struct Layer {
        const std::map<std::pair<int, int>, TilePtr>* tiles;  // keyed (-y, x)
        Vector2 origin;  // world position of cell (0, 0)'s lower-left corner
        Vector2 cell;    // world size of a cell
        Vector2 scale;   // the map's scale in the world (positive)
        Vector2 anchor;  // the tile anchor within its cell
        Color color;     // the map's colour
        double time;
    };
    // Draws the layer; drawTile draws one cell's tile as the map would. False (nothing drawn) when
    // the layer has to be drawn tile by tile.
    bool Draw(DrawContext& ctx, const Layer& layer,
              const std::function<void(int x, int y, const Tile&, const Sprite&)>& drawTile);

private:
    struct Chunk {
        uint64_t signature = 0;
        TexturePtr image;
    };
    std::map<std::pair<int, int>, Chunk> chunks_;
};

}  // namespace engine
