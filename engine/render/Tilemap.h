#pragma once
// A tile map: a grid of cells on its object's plane, each holding at most one tile. Cell (0, 0)
// has its lower-left corner at the object's position, x grows right and y up. World points map to
// the cell that contains them (rounding down); a cell maps back to its lower-left corner.
// It draws its tiles itself (sorting layer and order like any renderer), centred in their cells
// by the tile anchor.
#include <map>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/Tile.h"

namespace engine {

class Tilemap : public Renderer {
public:
    Vector2 cellSize{1, 1};
    Vector2 tileAnchor{0.5f, 0.5f};
    Color color = Color::white();

    // A null tile erases the cell.
    void SetTile(Vector3Int cell, TilePtr tile);
    TilePtr GetTile(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const { return tiles_.count(Key(cell)) != 0; }
    void ClearAllTiles() { tiles_.clear(); }
    size_t tileCount() const { return tiles_.size(); }

    Vector3Int WorldToCell(Vector3 world) const;
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

    // Every occupied cell, rows from the top down, each row left to right.
    template <class F>
    void ForEachTile(F&& f) const {
        for (auto& [k, t] : tiles_) f(Vector3Int{k.second, -k.first, 0}, t);
    }

    void Draw(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Tilemap>(*this); }

private:
    // Keyed by (-y, x): rows drawn from the top down so lower rows overlap upper ones.
    static std::pair<int, int> Key(Vector3Int c) { return {-c.y, c.x}; }
    std::map<std::pair<int, int>, TilePtr> tiles_;
};

}  // namespace engine
