#pragma once
// Tiles placed on tile maps. A tile map holds tiles by reference, so the same tile object on two
// cells is the same tile (comparison by identity). An animated tile cycles its sprites.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class Tile {
public:
    virtual ~Tile() = default;
    std::string name;
    SpritePtr sprite;
    Color color = Color::white();
    // The sprite shown at a time in seconds.
    virtual const Sprite* SpriteAt(double) const { return sprite.get(); }
};

class AnimatedTile : public Tile {
public:
    std::vector<SpritePtr> sprites;
    float framesPerSecond = 4;
    float startTime = 0;  // offset in seconds
    const Sprite* SpriteAt(double time) const override;
};

using TilePtr = std::shared_ptr<Tile>;

}  // namespace engine
