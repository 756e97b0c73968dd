#pragma once
// A sprite sheet: an image "name.png" with "name.sheet.json" beside it. The description:
//   { "pixelsPerUnit": 32, "pivot": [0.5, 0.5],
//     "sprites": [ { "name": "walk_0", "rect": [x, y, w, h], "pivot": [0.5, 0.0] }, ... ] }
// Rectangles are image pixels with y from the top; a sprite's pivot (normalised, y up) and
// pixelsPerUnit default to the sheet's. An image without a description is one sprite.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteSheet {
public:
    std::string name;
    TexturePtr texture;
    std::vector<SpritePtr> sprites;  // in description order

    SpritePtr Find(const std::string& spriteName) const;
    // Builds the sprites from a description; throws std::runtime_error naming the bad field.
    static SpriteSheet FromDescription(const std::string& name, TexturePtr texture, const nlohmann::json& desc);
    // The whole image as one sprite.
    static SpriteSheet Single(const std::string& name, TexturePtr texture, float pixelsPerUnit = 100);
};

}  // namespace engine
