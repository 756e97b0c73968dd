/*
 * Builds sprite sheets, either from a JSON description or as one sprite covering the whole image.
 * Both builders need a non-null texture, but use only its size, and give each sprite a shared hold
 * on it, so a sprite can outlive its sheet.
 */
#include "engine/render/SpriteSheet.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/render/JsonRead.h"

namespace engine {

// Names need not be unique: the first match in description order wins.
SpritePtr SpriteSheet::Find(const std::string& spriteName) const {
    for (auto& s : sprites)
        if (s->name == spriteName) return s;
    return nullptr;
}

// Any bad sprite throws and discards the whole sheet; Graphics::LoadSheet catches this and logs
// the message. An empty "sprites" array is accepted.
SpriteSheet SpriteSheet::FromDescription(const std::string& name, TexturePtr texture, const nlohmann::json& desc) {
    if (!desc.is_object()) throw std::runtime_error("sheet description is not an object");
    SpriteSheet sheet;
    sheet.name = name;
    sheet.texture = texture;
    float ppu = desc.value("pixelsPerUnit", 100.0f);
    // Written as a negation so that NaN would be refused too.
    if (!(ppu > 0)) throw std::runtime_error("pixelsPerUnit must be positive");
    Vector2 pivot = ReadVector2(desc, "pivot", {0.5f, 0.5f});
    auto it = desc.find("sprites");
    if (it == desc.end() || !it->is_array()) throw std::runtime_error("\"sprites\" is missing or not an array");
    for (auto& sj : *it) {
        auto s = std::make_shared<Sprite>();
        s->name = sj.value("name", std::string());
        s->texture = texture;
        auto r = sj.find("rect");
        if (r == sj.end() || !r->is_array() || r->size() != 4)
            throw std::runtime_error("sprite \"" + s->name + "\": \"rect\" must be [x, y, w, h]");
        s->rect = {(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>(), (*r)[3].get<float>()};
        // Touching the far edge is allowed: in an image 64 wide, x 48 with width 16 ends at 64 and
        // passes, while x 49 throws.
        if (s->rect.x < 0 || s->rect.y < 0 || s->rect.width <= 0 || s->rect.height <= 0 ||
            s->rect.x + s->rect.width > float(texture->width()) || s->rect.y + s->rect.height > float(texture->height()))
            throw std::runtime_error("sprite \"" + s->name + "\": rect lies outside the image");
        // The sprite's own pivot wins, then the sheet's, then the centre; pixelsPerUnit falls back
        // the same way, ending at 100.
        s->pivot = ReadVector2(sj, "pivot", pivot);
        s->pixelsPerUnit = sj.value("pixelsPerUnit", ppu);
        if (!(s->pixelsPerUnit > 0)) throw std::runtime_error("sprite \"" + s->name + "\": pixelsPerUnit must be positive");
        sheet.sprites.push_back(std::move(s));
    }
    return sheet;
}

SpriteSheet SpriteSheet::Single(const std::string& name, TexturePtr texture, float pixelsPerUnit) {
    SpriteSheet sheet;
    sheet.name = name;
    sheet.texture = texture;
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->texture = texture;
    s->rect = {0, 0, float(texture->width()), float(texture->height())};
    s->pixelsPerUnit = pixelsPerUnit;
    sheet.sprites.push_back(std::move(s));
    return sheet;
}

}  // namespace engine
