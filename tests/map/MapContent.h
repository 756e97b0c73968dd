#pragma once
// The small maps' content for the map, path and move-range tests and the search benchmark (without
// the test framework): terrain kinds with chosen step costs, their tiles, and maps drawn from rows of
// letters (top row first), entered in the content's tables as if read from files.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DataBase/SO_Map.h"
#include "DataBase/SO_Tile.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Global.h"

namespace map_tests {

using namespace Marovane::Runtime;

// Letters of the maps and their terrain: a step cost for every move type but 无.
struct Terrain {
    char letter;
    EM_Tile kind;
    int cost;
};
inline const std::vector<Terrain>& Terrains() {
    static const std::vector<Terrain> t = {{'1', EM_Tile::平地, 1},
                                           {'2', EM_Tile::河流, 2},
                                           {'3', EM_Tile::森林, 3},
                                           {'4', EM_Tile::山脉, 4},
                                           {'#', EM_Tile::城墙, Global::MAX}};
    return t;
}

inline std::string TileName(char letter) {
    return std::string("T_") + letter;
}

inline void LoadJson(void (*load)(const LoadedAsset&), const std::string& address, const nlohmann::json& j) {
    load(LoadedAsset{address, "test/" + address + ".json", std::make_shared<const nlohmann::json>(j)});
}

// Enters map `id` drawn from rows (top row is the highest y); '.' is a cell without terrain record.
inline std::shared_ptr<SO_Map> AddMap(int id, const std::vector<std::string>& rows) {
    const int h = int(rows.size()), w = h ? int(rows[0].size()) : 0;
    nlohmann::json cells = nlohmann::json::array();
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
            if (rows[size_t(r)][size_t(x)] != '.')
                cells.push_back({{"positionX", x},
                                 {"positionY", h - 1 - r},
                                 {"tileName", TileName(rows[size_t(r)][size_t(x)])}});
    nlohmann::json j = {{"id", id},
                        {"size", {{"x", w}, {"y", h}}},
                        {"highlightPositionList", nlohmann::json::array()},
                        {"foregroundTiles", nlohmann::json::array()},
                        {"backgroundTiles", cells},
                        {"castleTiles", nlohmann::json::array()},
                        {"algorithmTiles", cells}};
    LoadJson(&SO_Map::LoadAsset, "Map_" + std::to_string(id), j);
    return SO_Map::DB().At(id);
}

// Enters (or replaces) the terrain kind with one step cost for every move type.
inline void LoadKind(EM_Tile kind, int c) {
    LoadJson(&SO_Tile_Info::LoadAsset, "Info_" + EnumName(kind),
             {{"id", EnumName(kind)},
              {"tileName", EnumName(kind)},
              {"recoveryPoint", 0},
              {"actionPoint", 0},
              {"hitRate", 0},
              {"evasionRate", 0},
              {"power", 0},
              {"defend", 0},
              {"cost",
               {{"lightArmor", c},
                {"heavyArmor", c},
                {"magic", c},
                {"range", c},
                {"knight", c},
                {"pirate", c},
                {"pegasus", c}}}});
}

// Enters (or replaces) the tile of a letter, of the given terrain kind.
inline void LoadTile(char letter, EM_Tile kind) {
    LoadJson(&SO_Tile::LoadAsset, TileName(letter),
             {{"sprite", ""},
              {"defaultTerrainType", EnumName(kind)},
              {"animatedSprites", nlohmann::json::array()},
              {"animationSpeed", 0}});
}

}  // namespace map_tests
