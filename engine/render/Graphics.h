#pragma once
// The drawing side of one engine runtime: textures, sprite sheets and tiles loaded from the asset
// store by address (each loaded once and shared), the named sorting layers, and the glyph atlas
// of the text renderer. Load failures log one error naming the address and give null.
//
// Sprite addresses: "sheet" (an image without a description: the whole image; with one: its first
// sprite) or "sheet:spriteName". Tile addresses: an image (a plain tile of its sprite) or a JSON
// asset { "sprite": "..." } or { "sprites": ["...", ...], "framesPerSecond": 4 } (an animated tile).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Tile.h"

namespace engine {

class AssetStore;
class FontEngine;
class ImageCodec;

class Graphics {
public:
    Graphics(AssetStore& assets, ImageCodec& codec, FontEngine& fonts);

    TexturePtr LoadTexture(const std::string& address);
    const SpriteSheet* LoadSheet(const std::string& address);
    SpritePtr LoadSprite(const std::string& address);
    TilePtr LoadTile(const std::string& address);

    // Sorting layers in drawing order; "Default" is 0. Unknown names give 0.
    void SetSortingLayers(const std::vector<std::string>& namesInOrder);
    int SortingLayerValue(const std::string& name) const;

    ImageCodec& codec() { return codec_; }
    FontEngine& fonts() { return fonts_; }
    GlyphAtlas& glyphs() { return glyphs_; }
    void ClearCache();

private:
    AssetStore& assets_;
    ImageCodec& codec_;
    FontEngine& fonts_;
    GlyphAtlas glyphs_;
    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, std::unique_ptr<SpriteSheet>> sheets_;
    std::map<std::string, TilePtr> tiles_;
    std::map<std::string, int> sortingLayers_{{"Default", 0}};
    // Deferred decodes hold it weakly: a texture that outlives these graphics (and their codec)
    // decodes to nothing.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace engine
