/*
 * Stores tiles by cell, converts between world points and cells, and draws the tiles one by one.
 * The conversions and Draw share the same arithmetic: the object's position plus the cell index
 * times cellSize and the object's accumulated scale. Draw asks each tile for its sprite at the
 * context's time, which is where animated tiles pick their frame.
 */
#include "engine/render/Tilemap.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/JsonRead.h"
#include "engine/scene/GameObject.h"

namespace engine {

const Sprite* AnimatedTile::SpriteAt(double time) const {
    if (sprites.empty()) return sprite.get();
    // With 4 sprites at 4 frames per second and startTime 0.5, time 1 gives t = 6 and sprite 6 mod
    // 4 = 2.
    double t = (time + startTime) * framesPerSecond;
    // Times before the start, NaN and infinity show the first sprite; the index conversion below
    // needs a finite, non-negative value.
    if (!std::isfinite(t) || t < 0) t = 0;
    size_t i = size_t(std::fmod(std::floor(t), double(sprites.size())));
    return sprites[i].get();
}

void Tilemap::SetTile(Vector3Int cell, TilePtr tile) {
    if (!tile)
        tiles_.erase(Key(cell));
    else
        tiles_[Key(cell)] = std::move(tile);
}

TilePtr Tilemap::GetTile(Vector3Int cell) const {
    auto it = tiles_.find(Key(cell));
    return it == tiles_.end() ? nullptr : it->second;
}

namespace {
int FloorToInt(float v) {
    float f = std::floor(v);
    // Converting a float outside int's range is undefined, so such values give cell 0.
    if (!std::isfinite(f) || f >= 2147483520.0f || f <= -2147483520.0f) return 0;
    return int(f);
}
}  // namespace

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    // Without an object the map counts as lying at the origin with scale 1.
    Vector3 o = gameObject() ? gameObject()->position() : Vector3{};
    Vector3 s = gameObject() ? gameObject()->lossyScale() : Vector3{1, 1, 1};
    float cw = cellSize.x * s.x, ch = cellSize.y * s.y;
    // A cell of zero width or height maps to index 0 instead of dividing by zero. With cells 1
    // wide and the object at 0, x = -0.25 gives cell -1.
    return {cw != 0 ? FloorToInt((world.x - o.x) / cw) : 0, ch != 0 ? FloorToInt((world.y - o.y) / ch) : 0, 0};
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    Vector3 o = gameObject() ? gameObject()->position() : Vector3{};
    Vector3 s = gameObject() ? gameObject()->lossyScale() : Vector3{1, 1, 1};
    return {o.x + float(cell.x) * cellSize.x * s.x, o.y + float(cell.y) * cellSize.y * s.y, o.z};
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    Vector3 s = gameObject() ? gameObject()->lossyScale() : Vector3{1, 1, 1};
    Vector3 c = CellToWorld(cell);
    return {c.x + 0.5f * cellSize.x * s.x, c.y + 0.5f * cellSize.y * s.y, c.z};
}

void Tilemap::Draw(DrawContext& ctx) {
    if (tiles_.empty()) return;
    Vector3 o = gameObject()->position();
    Vector3 s = gameObject()->lossyScale();
    float cw = cellSize.x * s.x, ch = cellSize.y * s.y;
    double time = ctx.time();
    for (auto& [k, tile] : tiles_) {
        const Sprite* sp = tile->SpriteAt(time);
        if (!sp) continue;
        float x = o.x + float(k.second) * cw + tileAnchor.x * cw;
        // The key holds -y, so it is negated back: cell y = 3 with ch = 1 and anchor 0.5 lands at
        // o.y + 3.5.
        float y = o.y + float(-k.first) * ch + tileAnchor.y * ch;
        Color c{tile->color.r * color.r, tile->color.g * color.g, tile->color.b * color.b, tile->color.a * color.a};
        ctx.DrawSprite(*sp, {x, y}, {s.x, s.y}, c);
    }
}

void Tilemap::Deserialize(const nlohmann::json& j) {
    DeserializeRenderer(j);
    cellSize = ReadVector2(j, "cellSize", cellSize);
    tileAnchor = ReadVector2(j, "tileAnchor", tileAnchor);
    color = ReadColor(j, "color", color);
}

}  // namespace engine
